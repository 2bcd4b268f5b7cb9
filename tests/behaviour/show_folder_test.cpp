#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/file_manager.h"
#include "files/save_panel.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

namespace fs = std::filesystem;

// The system's file manager as the panels see it: it records what it was asked to show.
class RecordingFileManager : public engine::storage::FileManager {
 public:
  bool showFolder(const fs::path& folder) override {
    shown.push_back(folder);
    return answer;
  }
  std::vector<fs::path> shown;
  bool answer = true;
};

class ShowFolderTest : public EditorTest {
 protected:
  ShowFolderTest() {
    engine::storage::setFileManager(&manager);
    runtime.loadSceneNow(scenes::kEditorScene);  // built again, now with a file manager
    frames(1);
  }
  // Runs before the manager member is destroyed, so the global pointer is not left dangling for
  // later tests.
  ~ShowFolderTest() override { engine::storage::setFileManager(nullptr); }
  RecordingFileManager manager;
};

TEST_F(ShowFolderTest, TheSaveAndLoadPanelsShowTheTexturesFolderInTheFileManager) {
  EXPECT_NE(runtime.scene()->find("SaveShowFolder"), nullptr);
  // Button names are put together from the panel's: "Save" gives SaveFile, SaveShowFolder and
  // SaveBack.
  for (const char* panel : {"Save", "Load"}) {
    click(std::string(panel) + "File");
    click(std::string(panel) + "ShowFolder");
    ASSERT_EQ(manager.shown.size(), 1u) << panel;
    EXPECT_EQ(manager.shown.back(), dataDir.path() / "Textures") << panel;
    EXPECT_TRUE(fs::is_directory(dataDir.path() / "Textures"));  // made if it was not there
    click(std::string(panel) + "Back");
    manager.shown.clear();
  }
}

TEST_F(ShowFolderTest, AFileManagerThatCannotBeAskedIsSaidOnThePanel) {
  manager.answer = false;
  click("SaveFile");
  click("SaveShowFolder");
  auto& save = *runtime.scene()->componentsOfType<Program::UI::SavePanel>().at(0);
  EXPECT_TRUE(save.notice->IsWarning());
  EXPECT_EQ(save.notice->Shown().english, "The folder could not be opened in the file manager.");
  EXPECT_EQ(save.notice->Shown().russian, "Папку не удалось открыть в диспетчере файлов.");
}

// Uses the plain editor fixture, which sets no file manager.
TEST_F(EditorTest, WithoutAFileManagerThePanelsHaveNoFolderButton) {
  EXPECT_EQ(runtime.scene()->find("SaveShowFolder"), nullptr);
  EXPECT_EQ(runtime.scene()->find("LoadShowFolder"), nullptr);
}

}  // namespace
