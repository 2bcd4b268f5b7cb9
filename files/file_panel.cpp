/*
 * Keeps the list of stored textures in step with the store while the panel is open. Opening lists
 * the store anew through LoadList; after that lateUpdate does each frame's share: a pending
 * scroll, the rows in view, a few more pictures read, then the empty-list label. Closing only
 * hides the panel, so the list stays as it was until the next LoadList. Lists and RowMade let a
 * derived panel filter the files and handle new rows, and listRefused carries the outcome of a
 * listing to the label.
 */
#include "files/file_panel.h"

#include <string>
#include <utility>

#include "editor/edit_model.h"
#include "editor/open_files.h"
#include "editor/recovery_files.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/file_manager.h"
#include "engine/storage/storage.h"

namespace Program::UI {

// Needs a current model. The model is marked as stored first, then the recovery copy and the
// open-files record are brought to the same state under the same kind.
void FilePanel::KeepCurrentAsStored(const std::string& fileName) {
  const Editor::EditModel& models = Editor::EditModel::Required();
  Editor::ModelKind kind = models.CurrentKind();
  Editor::Model& model = *models.CurrentModel();
  model.KeepAsStored();
  Editor::RecoveryFiles::Keep(kind, model.GetWork().picture, Editor::RecoveryFiles::Copy::Stored);
  Editor::OpenFiles::Kept().Stored(kind, fileName);
}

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
                .Need("notice", notice)
                .Need("emptyList", emptyList)
                .Need("skipped", skipped))
      .Check();
  OpenedBy(MenuPanel::Required()).add(this, &FilePanel::Open);
  back->onClick.add([this] { ClosePanel(); });
  action->onClick.add([this] { Act(); });
  // device and showFolder are left out of the check above and may be null.
  if (device != nullptr) device->onClick.add([this] { Device(); });
  if (showFolder != nullptr) showFolder->onClick.add([this] { ShowFolder(); });
  // Both callbacks must be set before a list is built: Rebuild makes the rows in view and reads
  // their pictures at once.
  rows.RowMade = [this](ItemFile& row) { RowMade(row); };
  rows.Skipped = [this](const std::string& fileName, Unreadable why) {
    skipped->Add(fileName, UnreadableMessage(why));
  };
  inputField->onLimitReached.add([this] {
    std::string most = std::to_string(inputField->characterLimit);
    notice->ShowWarning({"В имени не больше " + most + " знаков: дальше не пишется",
                         "A name holds at most " + most + " characters: no more can be typed"});
  });
}

// Reading ahead pauses while the panel is closed. One call checks up to 16 files, so 100 readable
// files take seven frames, the first six each asking for another.
void FilePanel::lateUpdate() {
  if (!IsOpen()) return;
  // The exchange empties scrollTo, so one request scrolls once, and a name that is not listed is
  // dropped.
  if (!scrollTo.empty()) rows.ScrollTo(std::exchange(scrollTo, {}));
  rows.ShowInView();
  // Every file that does not read is counted, a few a frame; then the panel rests.
  if (rows.ReadAhead()) runtime().wakeWithin(0);
  // Comes last because the steps above can take unreadable files out of the list.
  ShowWhetherEmpty();
}

void FilePanel::ShowWhetherEmpty() {
  // A list the storage refused is explained by the notice; a damaged file leaves the list as it is
  // read.
  bool empty = !listRefused && listedFiles().empty();
  if (emptyList->gameObject().activeSelf() != empty) emptyList->gameObject().setActive(empty);
}

void FilePanel::OpenCallBack() {
  panel->setActive(true);
  LoadList();
  // The name is typed at once: keys typed before a press on the field would reach the editor.
  inputField->focus();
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
  // Stays true unless the listing succeeds: an exception leaves files empty and the flag set,
  // which keeps the empty-list label hidden.
  listRefused = true;
  try {
    files = FileSystem::ListFiles();
    notice->ShowPlain(WhereFilesAreKept(FileSystem::Directory(), files.size()));
    listRefused = false;
  } catch (const engine::storage::StorageError& error) {
    notice->ShowFailure(FileAction::ListTextures, error);
  }
  // Cleared before Rebuild, which already reports unreadable files among the first rows; clearing
  // afterwards would lose them.
  skipped->Clear();
  std::size_t passed =
      rows.Rebuild(files, *content, rowTemplate,
                   [this](const std::string& fileName) { return Lists(fileName); });
  // Counted before a damaged file leaves the list: a store of damaged files alone is not a filter.
  bool filteredOut = !files.empty() && passed == 0;
  // Five stored files with none passing give the filter's message; an empty store gives the other
  // one.
  if (filteredOut) {
    emptyList->SetParams("Ни в одном имени сохранённых текстур нет «" + inputField->text() + "».",
                         "No saved texture has \"" + inputField->text() + "\" in its name.");
  } else {
    emptyList->SetParams("Сохранённых текстур пока нет.", "No textures are saved yet.");
  }
  ShowWhetherEmpty();
}

}  // namespace Program::UI
