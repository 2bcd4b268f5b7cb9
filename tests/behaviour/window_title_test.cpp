#include <string>

#include "engine/graphics/png.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/storage.h"
#include "files/save_panel.h"
#include "options/controller_laguage.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using scenes::Face;

class WindowTitleTest : public EditorTest {
 protected:
  std::string title() { return runtime.windowTitle(); }
  // Each time a texel not painted before: a stroke that writes the colours the texels have
  // changes nothing.
  void paint() {
    stroke({onFace("head", Face::Front, 0.1f + 0.12f * static_cast<float>(strokes++), 0.3f)});
    frames(1);
  }
  int strokes = 0;
};

// The title names the current model's stored file and marks a picture changed since it was
// saved or loaded; a fresh picture is no file's.
TEST_F(WindowTitleTest, NamesTheOpenFileAndMarksUnsavedChanges) {
  EXPECT_EQ(title(), "blockpaint");
  paint();
  EXPECT_EQ(title(), "без имени • — blockpaint");
  Program::UI::ControllerLaguage::StartIn("en");
  frames(1);
  EXPECT_EQ(title(), "untitled • — blockpaint");

  click("SaveFile");
  runtime.scene()->componentsOfType<Program::UI::SavePanel>().front()->inputField->setText(
      "castle");
  click("SaveButton");
  click("SaveBack");
  EXPECT_EQ(title(), "castle — blockpaint");
  paint();
  EXPECT_EQ(title(), "castle • — blockpaint");
  click("BackHistory");
  EXPECT_EQ(title(), "castle — blockpaint") << "undone back to the picture saved";
  click("NextHistory");
  EXPECT_EQ(title(), "castle • — blockpaint");

  click("EditItem");
  EXPECT_EQ(title(), "blockpaint") << "the item's picture is no file's";
  click("EditPlayer");
  EXPECT_EQ(title(), "castle • — blockpaint");

  click("NewFile");
  click("NewFileYes");
  EXPECT_EQ(title(), "blockpaint");
  click("LoadFile");
  click("FileRow");
  click("LoadButton");
  EXPECT_EQ(title(), "castle — blockpaint");

  // Kept through a visit to the preview.
  paint();
  click("PreviewButton");
  frames(1);
  click("Back");
  frames(2);
  EXPECT_EQ(title(), "castle • — blockpaint");
}

// A picture opened from a file outside the store is that file's: the title names it whole, an
// underscore and all, unchanged until painted on, and saved again by writing it back.
TEST_F(WindowTitleTest, NamesAFileOpenedFromOutsideTheStore) {
  TempDir outside;
  std::filesystem::path file = outside.path() / "my_skin.png";
  engine::storage::writeFileReplacing(file, engine::png::encode(engine::Texture(64, 64)));
  Program::UI::ControllerLaguage::StartIn("en");
  input().queueFileDrop(file.string());
  frames(2);
  EXPECT_EQ(title(), "my_skin — blockpaint");
  paint();
  EXPECT_EQ(title(), "my_skin • — blockpaint");
  click("SaveFile");
  click("SaveToOpenedFile");
  click("QuestionYes");
  EXPECT_EQ(title(), "my_skin — blockpaint");
}

}  // namespace

namespace {

// Work that an ended run had not saved comes back marked as such.
TEST_F(WindowTitleTest, MarksWorkBroughtBackUnsaved) {
  Program::UI::ControllerLaguage::StartIn("en");
  paint();
  EXPECT_EQ(title(), "untitled • — blockpaint");
  runtime.startAFreshRun();
  engine::storage::BackgroundWriter::instance().flush();
  runtime.loadSceneNow(scenes::kEditorScene);
  frames(2);
  Program::UI::ControllerLaguage::StartIn("en");
  frames(1);
  EXPECT_EQ(title(), "untitled • — blockpaint");
}

}  // namespace
