#include "files/file_panel.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/storage/file_manager.h"
#include "engine/storage/storage.h"

namespace Program::UI {

void FilePanel::onStart() {
  NeedPanel(SceneReferences(*this, "scenes/file_panels_ui.cpp")
                .Need("panel", panel)
                .Need("programUI", programUI)
                .Need("back", back)
                .Need("action", action)
                .Need("inputField", inputField)
                .Need("content", content)
                .Need("rowTemplate", rowTemplate)
                .Need("text", text)
                .Need("notice", notice))
      .Check();
  OpenedBy(MenuPanel::Required()).add(this, &FilePanel::Open);
  back->onClick.add([this] { ClosePanel(); });
  action->onClick.add([this] { Act(); });
  if (device != nullptr) device->onClick.add([this] { Device(); });
  if (showFolder != nullptr) showFolder->onClick.add([this] { ShowFolder(); });
  rows.RowMade = [this](ItemFile& row) { RowMade(row); };
  inputField->onLimitReached.add([this] {
    std::string most = std::to_string(inputField->characterLimit);
    notice->ShowWarning({"В имени не больше " + most + " знаков: дальше не пишется",
                         "A name holds at most " + most + " characters: no more can be typed"});
  });
}

void FilePanel::lateUpdate() {
  if (IsOpen()) rows.ShowInView();
}

void FilePanel::OpenCallBack() {
  panel->setActive(true);
  LoadList();
}

void FilePanel::CloseCallBack() { panel->setActive(false); }

void FilePanel::ShowFolder() {
  engine::storage::FileManager* manager = engine::storage::fileManager();
  if (manager == nullptr) return;
  const Message failed{"Папку не удалось открыть в диспетчере файлов.",
                       "The folder could not be opened in the file manager."};
  try {
    engine::storage::ensureDirectory(FileSystem::Directory());
  } catch (const engine::storage::StorageError& error) {
    engine::log::error(error.what());
    notice->ShowWarning(failed);
    return;
  }
  if (!manager->showFolder(FileSystem::Directory())) notice->ShowWarning(failed);
}

bool FilePanel::Lists(const std::string&) const { return true; }

void FilePanel::LoadList() {
  std::vector<std::string> files;
  try {
    files = FileSystem::ListFiles();
    notice->ShowPlain(WhereFilesAreKept(FileSystem::Directory(), files.size()));
  } catch (const engine::storage::StorageError& error) {
    notice->ShowFailure(FileAction::ListTextures, error);
  }
  rows.Rebuild(files, *content, rowTemplate,
               [this](const std::string& fileName) { return Lists(fileName); });
}

}  // namespace Program::UI
