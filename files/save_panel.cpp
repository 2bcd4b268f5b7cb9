#include "files/save_panel.h"

#include "editor/edit_model.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/device_files.h"
#include "engine/storage/storage.h"
#include "ui/menu_panel.h"

namespace Program::UI {

void SavePanel::onStart() {
  MenuPanel::Singleton()->SaveFile.add(this, &SavePanel::SaveFile);
  back->onClick.add([this] { ClosePanel(); });
  save->onClick.add([this] { Save(); });
  if (toDevice != nullptr) toDevice->onClick.add([this] { ToDevice(); });
  text->text = FileSystem::Directory();
}

void SavePanel::SaveFile() { programUI->OpenCenterPanel(*this); }

void SavePanel::OpenCallBack() {
  panel->setActive(true);
  savedFile.clear();
  text->text = FileSystem::Directory();
  LoadList();
}

void SavePanel::CloseCallBack() { panel->setActive(false); }

void SavePanel::Save() {
  const engine::Texture& texture = *Editor::EditModel::Singleton()->CurrentModel()->GetTexture();
  if (FileSystem::SaveFile(texture, inputField->text())) {
    savedFile = FileSystem::FileName(inputField->text(), texture.width(), texture.height());
  }
  LoadList();
}

void SavePanel::ToDevice() {
  engine::storage::DeviceFiles* device = engine::storage::deviceFiles();
  if (device == nullptr) return;
  if (savedFile.empty()) {
    text->text = "save first: the file saved last goes to the device";
    return;
  }
  try {
    device->offer(savedFile, FileSystem::ReadFile(savedFile));
    text->text = savedFile + " goes to the device";
  } catch (const engine::storage::StorageError& error) {
    engine::log::error(error.what());
    text->text = error.what();
  }
}

void SavePanel::LoadList() { rows.Rebuild(FileSystem::LoadFiles(), *content, rowTemplate); }

}  // namespace Program::UI
