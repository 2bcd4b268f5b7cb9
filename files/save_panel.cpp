/*
 * Writes the current model's texture along two routes: SaveTyped and Store put it in the texture
 * store under a typed name, while SaveBack and WriteBack put it into the outside file it was
 * opened from. Each route settles the question of replacing a file before it writes. Device is the
 * first route with one more step, handing the stored file over. savedFile links these: it spares a
 * repeated save the question and tells Device which file to send.
 */
#include "files/save_panel.h"

#include <optional>

#include "editor/edit_model.h"
#include "engine/core/game_object.h"
#include "engine/core/weak.h"
#include "engine/graphics/png.h"
#include "engine/storage/device_files.h"
#include "engine/storage/storage.h"
#include "options/question.h"

namespace Program::UI {

using engine::storage::StorageError;

namespace {

Editor::Model& Current() { return *Editor::EditModel::Required().CurrentModel(); }

std::string Quoted(const std::filesystem::path& path) {
  return "\"" + path.filename().string() + "\"";
}

}  // namespace

void SavePanel::onStart() {
  FilePanel::onStart();
  // Enter in the name field saves, as the save button does.
  inputField->onSubmit.add([this](const std::string&) { Act(); });
  MenuPanel::Required().SaveBack.add(this, &SavePanel::SaveBackOrOpen);
  if (saveBack != nullptr) {
    saveBack->onClick.add([this] { SaveBack(); });
    saveBack->gameObject().setActive(false);
  }
}

void SavePanel::OpenCallBack() {
  // Forgotten at each opening, so the first save over an existing file asks again even when an
  // earlier opening wrote that file.
  savedFile.clear();
  FilePanel::OpenCallBack();
  ShowSaveBack();
}

void SavePanel::ShowSaveBack() {
  if (saveBack == nullptr) return;
  const std::optional<Editor::Model::OpenedFile>& opened = Current().OpenedFrom();
  saveBack->gameObject().setActive(opened.has_value());
  if (!opened) return;
  std::string name = Quoted(opened->path);
  saveBackLabel->SetParams("Сохранить в " + name, "Save to " + name);
}

void SavePanel::SaveBackOrOpen() {
  if (Current().OpenedFrom()) {
    SaveBack();
  } else {
    Open();
  }
}

void SavePanel::SaveBack() {
  const std::optional<Editor::Model::OpenedFile>& opened = Current().OpenedFrom();
  if (!opened) return;
  // Tested before the earlier agreement, so a converted picture is sent to the panel even if
  // replacing its file was agreed.
  if (opened->convertedOnOpen) {
    // Its file keeps the form it had: the converted picture goes under a name of the user's.
    Open();
    notice->ShowWarning(
        {Quoted(opened->path) + " преобразован при открытии: сохраните его под новым именем",
         Quoted(opened->path) + " was converted as it opened: save it under a new name"});
    return;
  }
  if (opened->replaceAgreed) {
    WriteBack();
    return;
  }
  engine::Weak<SavePanel> self(this);
  std::string name = Quoted(opened->path);
  Question::Required().Ask({"Заменить файл " + name + " этой картинкой?",
                            "Replace the file " + name + " with this picture?"},
                           {"Заменить", "Replace"}, [self] {
                             if (SavePanel* alive = self.get()) alive->WriteBack();
                           });
}

void SavePanel::WriteBack() {
  Editor::Model& model = Current();
  // The question may be answered after the picture has lost its link to a file; there is then
  // nothing to write to.
  if (!model.OpenedFrom()) return;
  Editor::Model::OpenedFile opened = *model.OpenedFrom();
  try {
    engine::storage::writeFileReplacing(std::filesystem::path(opened.path),
                                        engine::png::encode(*model.GetTexture()));
  } catch (const StorageError& error) {
    Said().ShowFailure(FileAction::SaveTexture, error);
    return;
  }
  // Recorded only after the write has succeeded: when a first write fails, the next save back asks
  // again, and once one has gone through, later ones write without asking.
  opened.replaceAgreed = true;
  model.SetOpenedFrom(opened);
  KeepCurrentAsStored(std::filesystem::path(opened.path).filename().string());
  std::string name = Quoted(opened.path);
  Said().ShowPlain({"Сохранено в " + name + ".", "Saved to " + name + "."});
}

void SavePanel::Act() { SaveTyped({}); }

// The cleaned name serves only to find the file the save would replace; Store gets the typed text,
// since SaveFile cleans it itself. Typing cat for a 16 × 16 texture gives cat_16x16.png, so a
// stored cat_64x64.png is a different file and raises no question. An unusable name skips the
// question and goes straight to Store, where the refusal becomes the notice.
void SavePanel::SaveTyped(std::function<void()> then) {
  const engine::Texture& texture = *Current().GetTexture();
  std::string typed = inputField->text();
  std::string name = FileSystem::SaveName(typed);
  if (FileSystem::IsUsableName(name)) {
    std::string fileName = FileSystem::FileName(name, texture.width(), texture.height());
    // The file this opening saved is the user's own latest: saving it again asks nothing.
    if (fileName != savedFile && FileSystem::Exists(fileName)) {
      engine::Weak<SavePanel> self(this);
      Question::Required().Ask({"Файл " + fileName + " уже есть. Заменить его?",
                                "The file " + fileName + " is there already. Replace it?"},
                               {"Заменить", "Replace"}, [self, typed, then] {
                                 SavePanel* alive = self.get();
                                 if (alive != nullptr && alive->Store(typed) && then) then();
                               });
      return;
    }
  }
  if (Store(typed) && then) then();
}

bool SavePanel::Store(const std::string& typed) {
  const engine::Texture& texture = *Current().GetTexture();
  std::optional<StorageError> failed;
  try {
    // When SaveFile throws, the assignment does not happen and savedFile keeps the last good name.
    savedFile = FileSystem::SaveFile(texture, typed);
    KeepCurrentAsStored(savedFile);
  } catch (const StorageError& error) {
    failed = error;
  }
  LoadList();
  // The save's own failure stands over the listing's, and the listing's over the name saved.
  if (failed) {
    notice->ShowFailure(FileAction::SaveTexture, *failed);
    return false;
  }
  if (ListRefused()) return false;
  ScrollToFile(savedFile);
  notice->ShowPlain({"Сохранено под именем " + savedFile + ".", "Saved as " + savedFile + "."});
  return true;
}

void SavePanel::Device() {
  engine::storage::DeviceFiles* files = engine::storage::deviceFiles();
  if (files == nullptr) return;
  // The picture as it is now goes, saved first under the typed name; a save that fails says why.
  SaveTyped([this, files] {
    try {
      // Store has set savedFile just before this step runs, so it names the file written now. The
      // bytes are read back from the store; when that fails, the saved file stays and the notice
      // speaks of the transfer, not of the save.
      files->offer(savedFile, FileSystem::ReadFile(savedFile));
      notice->ShowPlain({savedFile + " передан на устройство", savedFile + " goes to the device"});
    } catch (const StorageError& error) {
      notice->ShowFailure(FileAction::ToDevice, error);
    }
  });
}

}  // namespace Program::UI
