#include "files/file_panel.h"

#include "engine/core/game_object.h"
#include "engine/storage/storage.h"

namespace Program::UI {

void FilePanel::onStart() {
  OpenedBy(*MenuPanel::Singleton()).add(this, &FilePanel::Open);
  back->onClick.add([this] { ClosePanel(); });
  action->onClick.add([this] { Act(); });
  if (device != nullptr) device->onClick.add([this] { Device(); });
  notice->ShowPlain(FileSystem::Directory());
}

void FilePanel::OpenCallBack() {
  panel->setActive(true);
  notice->ShowPlain(FileSystem::Directory());
  LoadList();
}

void FilePanel::CloseCallBack() { panel->setActive(false); }

bool FilePanel::Lists(const TextureFile&) const { return true; }

void FilePanel::LoadList() {
  std::vector<TextureFile> files;
  try {
    files = FileSystem::LoadFiles();
  } catch (const engine::storage::StorageError& error) {
    notice->ShowFailure(FileAction::ListTextures, error);
  }
  rows.Rebuild(files, *content, rowTemplate,
               [this](const TextureFile& file) { return Lists(file); });
  Listed();
}

}  // namespace Program::UI
