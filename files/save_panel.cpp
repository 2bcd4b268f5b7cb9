#include "files/save_panel.h"

#include <optional>

#include "editor/edit_model.h"
#include "engine/core/game_object.h"
#include "engine/storage/device_files.h"
#include "engine/storage/storage.h"
#include "program/menu_panel.h"

namespace Program::UI {

using engine::storage::StorageError;

void SavePanel::onStart() {
  MenuPanel::Singleton()->SaveFile.add(this, &SavePanel::SaveFile);
  back->onClick.add([this] { ClosePanel(); });
  save->onClick.add([this] { Save(); });
  if (toDevice != nullptr) toDevice->onClick.add([this] { ToDevice(); });
  notice->ShowPlain(FileSystem::Directory());
}

void SavePanel::SaveFile() { programUI->OpenCenterPanel(*this); }

void SavePanel::OpenCallBack() {
  panel->setActive(true);
  savedFile.clear();
  notice->ShowPlain(FileSystem::Directory());
  LoadList();
}

void SavePanel::CloseCallBack() { panel->setActive(false); }

void SavePanel::Save() {
  const engine::Texture& texture = *Editor::EditModel::Singleton()->CurrentModel()->GetTexture();
  notice->ShowPlain(FileSystem::Directory());
  std::optional<StorageError> failed;
  try {
    savedFile = FileSystem::SaveFile(texture, inputField->text());
  } catch (const StorageError& error) {
    failed = error;
  }
  LoadList();
  // The save's own failure stands over the listing's.
  if (failed) notice->ShowFailure(FileAction::SaveTexture, *failed);
}

void SavePanel::ToDevice() {
  engine::storage::DeviceFiles* device = engine::storage::deviceFiles();
  if (device == nullptr) return;
  if (savedFile.empty()) {
    notice->ShowWarning({"Сначала сохраните: на устройство идёт файл, сохранённый последним",
                         "Save first: the file saved last goes to the device"});
    return;
  }
  try {
    device->offer(savedFile, FileSystem::ReadFile(savedFile));
    notice->ShowPlain({savedFile + " передан на устройство", savedFile + " goes to the device"});
  } catch (const StorageError& error) {
    notice->ShowFailure(FileAction::ToDevice, error);
  }
}

void SavePanel::LoadList() {
  try {
    rows.Rebuild(FileSystem::LoadFiles(), *content, rowTemplate);
  } catch (const StorageError& error) {
    rows.Rebuild({}, *content, rowTemplate);
    notice->ShowFailure(FileAction::ListTextures, error);
  }
}

}  // namespace Program::UI
