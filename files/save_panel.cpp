#include "files/save_panel.h"

#include <optional>

#include "editor/edit_model.h"
#include "engine/core/game_object.h"
#include "engine/storage/device_files.h"
#include "engine/storage/storage.h"

namespace Program::UI {

using engine::storage::StorageError;

void SavePanel::onStart() {
  FilePanel::onStart();
  // Enter in the name field saves, as the save button does.
  inputField->onSubmit.add([this](const std::string&) { Act(); });
}

void SavePanel::OpenCallBack() {
  savedFile.clear();
  FilePanel::OpenCallBack();
}

void SavePanel::Act() {
  const engine::Texture& texture = *Editor::EditModel::Required().CurrentModel()->GetTexture();
  std::optional<StorageError> failed;
  try {
    savedFile = FileSystem::SaveFile(texture, inputField->text());
    KeepCurrentAsStored(savedFile);
  } catch (const StorageError& error) {
    failed = error;
  }
  LoadList();
  // The save's own failure stands over the listing's, and the listing's over the name saved.
  if (failed) {
    notice->ShowFailure(FileAction::SaveTexture, *failed);
    return;
  }
  if (ListRefused()) return;
  ScrollToFile(savedFile);
  notice->ShowPlain({"Сохранено под именем " + savedFile + ".", "Saved as " + savedFile + "."});
}

void SavePanel::Device() {
  engine::storage::DeviceFiles* files = engine::storage::deviceFiles();
  if (files == nullptr) return;
  // The picture as it is now goes, saved first under the typed name; a save that fails says why.
  savedFile.clear();
  Act();
  if (savedFile.empty()) return;
  try {
    files->offer(savedFile, FileSystem::ReadFile(savedFile));
    notice->ShowPlain({savedFile + " передан на устройство", savedFile + " goes to the device"});
  } catch (const StorageError& error) {
    notice->ShowFailure(FileAction::ToDevice, error);
  }
}

}  // namespace Program::UI
