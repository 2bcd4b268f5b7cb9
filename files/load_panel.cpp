/*
 * Puts a stored picture into the current model in two steps, a preview and then a load. Row taps,
 * device imports and the opening of the panel all go through Offer, which fills the preview and
 * turns away pictures the model does not take. Act works from the preview alone, asks when unsaved
 * changes would be lost, and ends in Load, which closes the panel. A null texture in the preview
 * means that nothing is on offer.
 */
#include "files/load_panel.h"

#include <algorithm>
#include <string>

#include "editor/edit_model.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/weak.h"
#include "options/question.h"

namespace Program::UI {

namespace {

engine::Vec2Int ModelSize() {
  return Editor::EditModel::Required().CurrentModel()->GetSizeTexture();
}

std::string SizeText(engine::Vec2Int size) {
  return std::to_string(size.x) + " × " + std::to_string(size.y);
}

bool IsOldSkin(const engine::Texture& picture) {
  return picture.width() == 64 && picture.height() == 32;
}

// Whether the current model takes the picture: one of its size, or an old 64 × 32 skin for the
// skin, which it converts.
bool Takes(const engine::Texture& picture) {
  const Editor::EditModel& models = Editor::EditModel::Required();
  engine::Vec2Int size = ModelSize();
  if (picture.width() == size.x && picture.height() == size.y) return true;
  // The old size passes only while the skin is the current model; another model takes 64 × 32 only
  // when that is its own size.
  return IsOldSkin(picture) && models.CurrentModel() == models.SkinModel();
}

}  // namespace

void LoadPanel::OpenCallBack() {
  FilePanel::OpenCallBack();
  // What an earlier opening offered may be of another model's size, or gone from the store.
  takeFile->Initialized(nullptr, "");
  takeFile->gameObject().setActive(false);
  // Only the first row is tried: when its picture does not fit, the preview stays hidden.
  if (!itemFiles().empty()) Offer(itemFiles().front()->Texture(), itemFiles().front()->Text());
}

void LoadPanel::SetLoadFile(ItemFile& item) {
  double now = runtime().time().time;
  // With a limit of 0.4 seconds, taps on one row at 1.0 and 1.3 make a pair. The pair is then
  // forgotten, so a tap at 1.5 would start a new one.
  bool again = item.Text() == lastTapped && now - lastTappedAt <= doubleTapSeconds;
  lastTapped = again ? "" : item.Text();
  lastTappedAt = now;
  if (Offer(item.Texture(), item.Text())) {
    if (again) Act();
    return;
  }
  if (!item.Texture()) return;
  std::string wanted = SizeText(ModelSize());
  std::string given = SizeText({item.Texture()->width(), item.Texture()->height()});
  notice->ShowWarning({"Нужна картинка " + wanted + ", а эта " + given + ".",
                       "Needs " + wanted + "; this one is " + given + "."});
}

// A refusal leaves the preview as it was, so an earlier fitting choice stays on offer and Act
// still loads it.
bool LoadPanel::Offer(const engine::TexturePtr& texture, const std::string& fileName) {
  if (!texture || !Takes(*texture)) return false;
  takeFile->Initialized(texture, fileName);
  takeFile->gameObject().setActive(true);
  return true;
}

void LoadPanel::Act() {
  if (!takeFile->Texture()) {
    std::string wanted = SizeText(ModelSize());
    notice->ShowWarning(
        {"Выберите картинку " + wanted + ".", "Choose a picture of " + wanted + "."});
    return;
  }
  Editor::Model& model = *Editor::EditModel::Required().CurrentModel();
  if (!model.HasUnsavedChanges()) {
    Load(takeFile->Texture(), takeFile->Text());
    return;
  }
  // The panel may be gone when the answer comes, hence the weak reference. Picture and name are
  // copied so that the answer loads what the question named, even if the preview has changed.
  engine::Weak<LoadPanel> self(this);
  engine::TexturePtr picture = takeFile->Texture();
  std::string fileName = takeFile->Text();
  Question::Required().Ask(UnsavedChangesLost(fileName), {"Открыть", "Open"},
                           [self, picture, fileName] {
                             if (LoadPanel* alive = self.get()) alive->Load(picture, fileName);
                           });
}

void LoadPanel::Load(const engine::TexturePtr& picture, const std::string& fileName) {
  Editor::Model& model = *Editor::EditModel::Required().CurrentModel();
  if (IsOldSkin(*picture)) {
    // The converted picture is stored nowhere yet: it is work to keep until it is saved.
    model.LoadTexture(*Editor::WidenOldSkin(*picture), Editor::SkinArms::Classic);
    editorNote->ShowPlain(OldSkinConverted("\"" + fileName + "\""));
  } else {
    model.LoadTexture(*picture);
    KeepCurrentAsStored(fileName);
  }
  ClosePanel();
}

// The match is case-sensitive and covers the size suffix: 16x16 finds cat_16x16.png, but cat does
// not find Cat_16x16.png. An empty filter matches every name, which Show relies on.
bool LoadPanel::Lists(const std::string& fileName) const {
  return fileName.find(inputField->text()) != std::string::npos;
}

void LoadPanel::RowMade(ItemFile& row) { row.Click.add(this, &LoadPanel::SetLoadFile); }

void LoadPanel::lateUpdate() {
  FilePanel::lateUpdate();
  if (IsOpen()) MarkChosen();
}

void LoadPanel::MarkChosen() {
  bool offered = takeFile->Texture() != nullptr;
  // Rows are compared by file name on each pass, so a row that now holds another file loses the
  // mark.
  for (ItemFile* row : itemFiles()) {
    engine::Color face = offered && row->Text() == takeFile->Text() ? chosenRowFace : rowFace;
    if (!(row->face->color == face)) row->face->color = face;
  }
}

void LoadPanel::Device() {
  engine::storage::DeviceFiles* files = engine::storage::deviceFiles();
  if (files == nullptr) return;
  // The answer comes frames later, when the panel may be gone with its scene.
  engine::Weak<LoadPanel> self(this);
  files->pick("image/png,.png", FileSystem::MaxImportBytes,
              [self](engine::storage::PickedFile file) {
                if (LoadPanel* alive = self.get()) alive->Took(file);
              });
}

void LoadPanel::Took(const engine::storage::PickedFile& file) {
  ImportResult result = FileSystem::ImportFile(file);
  if (!result.stored) {
    notice->ShowWarning(FailureMessage(FileAction::FromDevice, result.failure));
    return;
  }
  // An import that ends after the panel has closed is still stored and announced.
  if (IsOpen()) Show(result.fileName);
  notice->ShowPlain(
      {"Взят с устройства: " + result.fileName, "Taken from the device: " + result.fileName});
}

void LoadPanel::Show(const std::string& fileName) {
  // Shown as any stored file: the filter gives way, and the new file is the one offered.
  inputField->setText("");
  LoadList();
  const std::vector<std::string>& listed = listedFiles();
  if (std::find(listed.begin(), listed.end(), fileName) == listed.end()) return;
  // A new file of another size is listed but not offered; the preview keeps what it had.
  if (engine::TexturePtr picture = listedPicture(fileName)) Offer(picture, fileName);
}

}  // namespace Program::UI
