#include <functional>
#include <string>
#include <vector>

#include "editor/camera_move.h"
#include "editor/uv.h"
#include "files/load_panel.h"
#include "files/new_file_panel.h"
#include "files/save_panel.h"
#include "palettes/menu_paltira.h"
#include "palettes/palitra_panel.h"
#include "ui/help_panel.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using engine::Key;
using Program::Editor::Instrument;
using Program::UI::PalitraPanel;
using scenes::Face;

class KeysTest : public EditorTest {
 protected:
  template <class Panel>
  Panel& panel() {
    return *runtime.scene()->componentsOfType<Panel>().at(0);
  }
  void press(engine::KeyPress key) {
    input().queueKeyDown(key);
    input().queueKeyUp(key.key);
    frames(1);
  }
  void paintAStroke() { stroke({onFace("head", Face::Front, 0.3f, 0.3f)}); }
  int currentStory() { return model("skin").GetHistory().CurrentStory(); }
  Instrument tool() { return PalitraPanel::Instrument()->InstrumentTake(); }
  Program::Editor::CameraMove& camera() { return panel<Program::Editor::CameraMove>(); }
  float cameraDistance() { return camera().camera->transform().localPosition().z; }
  Program::Editor::UVZoom& flatZoom() {
    return *static_cast<Program::Editor::UV&>(*model("skin").GetUv()).zoom;
  }
};

// A dialog that opens holds the keyboard: what is typed goes into its field, or nowhere, and no
// key reaches the editor behind it; Escape closes it, and then the keys are the editor's again.
TEST_F(KeysTest, NoKeyReachesTheEditorBehindADialogAndEscapeClosesIt) {
  struct Case {
    const char* name;
    std::function<void()> open;
    std::function<bool()> isOpen;
    std::string fieldText;  // what the panel's field holds after the typing; none without one
    std::function<std::string()> field;
  };
  const std::vector<Case> cases{
      {"save", [&] { click("SaveFile"); }, [&] { return panel<Program::UI::SavePanel>().IsOpen(); },
       "face1", [&] { return panel<Program::UI::SavePanel>().inputField->text(); }},
      {"load", [&] { click("LoadFile"); }, [&] { return panel<Program::UI::LoadPanel>().IsOpen(); },
       "face1", [&] { return panel<Program::UI::LoadPanel>().inputField->text(); }},
      {"new", [&] { click("NewFile"); },
       [&] { return panel<Program::UI::NewFilePanel>().IsOpen(); }, "", nullptr},
      {"palettes", [&] { click("OpenPalitras"); },
       [&] { return panel<Program::UI::MenuPaltira>().IsOpen(); }, "", nullptr},
  };
  for (const Case& c : cases) {
    paintAStroke();
    int story = currentStory();
    c.open();
    ASSERT_TRUE(c.isOpen()) << c.name;
    // "face1" as a keyboard sends it: each letter's key, then its text.
    for (char letter : std::string("face")) {
      input().queueKeyDown({static_cast<Key>(static_cast<int>(Key::A) + (letter - 'a'))});
      input().queueText(std::string(1, letter));
    }
    input().queueText("1");
    input().queueKeyDown({Key::Z, true});
    input().queueKeyDown({Key::M});
    frames(1);
    EXPECT_EQ(tool(), Instrument::Paint) << c.name << ": a letter chose a tool";
    EXPECT_EQ(currentStory(), story) << c.name << ": Ctrl+Z undid behind the panel";
    EXPECT_FALSE(PalitraPanel::Mirror()->IsOn()) << c.name;
    if (c.field) {
      EXPECT_EQ(c.field(), c.fieldText) << c.name << ": typed without a tap";
      press({Key::Escape});  // the field lets go first
    }
    EXPECT_TRUE(c.isOpen()) << c.name;
    press({Key::Escape});
    EXPECT_FALSE(c.isOpen()) << c.name << ": Escape closes the panel";
    press({Key::F});
    EXPECT_EQ(tool(), Instrument::FillColor) << c.name << ": the keys are the editor's again";
    press({Key::B});
  }
}

// Ctrl+S, Ctrl+O and Ctrl+N do what the menu bar's buttons do; with a dialog open they wait.
TEST_F(KeysTest, CtrlSOAndNOpenTheFilePanelsAsTheirButtonsDo) {
  press({Key::S, true});
  EXPECT_TRUE(panel<Program::UI::SavePanel>().IsOpen());
  EXPECT_TRUE(panel<Program::UI::SavePanel>().inputField->isEditing()) << "the caret is in the name";
  press({Key::Escape});
  press({Key::Escape});
  press({Key::O, true});
  EXPECT_TRUE(panel<Program::UI::LoadPanel>().IsOpen());
  press({Key::Escape});
  press({Key::Escape});
  press({Key::N, true});
  EXPECT_TRUE(panel<Program::UI::NewFilePanel>().IsOpen());
  press({Key::S, true});
  EXPECT_FALSE(panel<Program::UI::SavePanel>().IsOpen()) << "the open dialog keeps the keyboard";
  EXPECT_TRUE(panel<Program::UI::NewFilePanel>().IsOpen());
}

// The flat view and the picker are worked in beside the tools: the tools' keys and undo go on
// working while they are open.
TEST_F(KeysTest, TheFlatViewAndThePickerLeaveTheKeysToTheTools) {
  paintAStroke();
  int story = currentStory();
  for (const char* open : {"OpenPicker", "UVButton"}) {
    click(open);
    press({Key::E});
    EXPECT_EQ(tool(), Instrument::Erase) << open;
    press({Key::Z, true});
    EXPECT_EQ(currentStory(), story - 1) << open;
    press({Key::Y, true});
    press({Key::B});
    press({Key::Escape});
  }
}

// + and - step the zoom as a notch of the wheel does: the model's camera, or the flat view's
// picture while it is open (1.25 times a notch).
TEST_F(KeysTest, PlusAndMinusZoomTheModelAndTheFlatViewAsTheWheelDoes) {
  float start = cameraDistance();
  input().queueMouseMove({640, 360});
  input().queueWheel(1);
  frames(1);
  float notchNearer = cameraDistance();
  ASSERT_LT(notchNearer, start);
  input().queueWheel(-1);
  frames(1);
  ASSERT_FLOAT_EQ(cameraDistance(), start);
  press({Key::Plus});
  EXPECT_FLOAT_EQ(cameraDistance(), notchNearer);
  press({Key::Minus});
  EXPECT_FLOAT_EQ(cameraDistance(), start);

  click("UVButton");
  press({Key::Plus});
  press({Key::Plus});
  EXPECT_FLOAT_EQ(flatZoom().Zoom(), 1.5625f);
  press({Key::Minus});
  EXPECT_FLOAT_EQ(flatZoom().Zoom(), 1.25f);
  EXPECT_FLOAT_EQ(cameraDistance(), start) << "the camera behind the flat view stays";
}

// A drag begun with Space held slides the model or the flat view and paints nothing; without
// Space the same drag paints.
TEST_F(KeysTest, SpaceHeldWithADragSlidesInsteadOfPainting) {
  engine::Vec2 from = onFace("head", Face::Front, 0.3f, 0.3f);
  engine::Vec2 to = onFace("head", Face::Front, 0.6f, 0.3f);
  auto drag = [&] {
    input().queueMouseDown(engine::MouseButton::Left, from);
    frames(1);
    input().queueMouseMove(to);
    frames(3);
    input().queueMouseUp(engine::MouseButton::Left);
    frames(2);
  };
  engine::Texture before = textureNow("skin");
  engine::Vec3 pivotBefore = camera().cameraPos->position();
  input().queueKeyDown({Key::Space});
  frames(1);
  drag();
  EXPECT_TRUE(changedTexels(before, *model("skin").GetTexture()).empty());
  EXPECT_GT((camera().cameraPos->position() - pivotBefore).magnitude(), 0.01f) << "no slide";

  click("UVButton");
  engine::ui::Rect area = flatZoom().area->screenRect();
  from = area.center();
  to = from + engine::Vec2{40, 0};
  press({Key::Plus});
  drag();
  EXPECT_TRUE(changedTexels(before, *model("skin").GetTexture()).empty()) << "the flat view";
  input().queueKeyUp(Key::Space);
  frames(1);
  drag();
  EXPECT_FALSE(changedTexels(before, *model("skin").GetTexture()).empty()) << "without Space";
}

// A second tap on the same file row within the double tap's time loads it and closes the panel;
// one tap only offers it.
TEST_F(KeysTest, ADoubleTapOnAFileRowLoadsIt) {
  model("skin").UpdateTexture({{3, 60}}, {{1, 0, 0, 1}});
  click("SaveFile");
  panel<Program::UI::SavePanel>().inputField->setText("castle");
  click("SaveButton");
  click("SaveBack");
  model("skin").CreateNewTexture();
  ASSERT_NE(pixel("skin", 3, 60), (engine::Color32{255, 0, 0, 255}));
  click("LoadFile");
  // The load panel's row: the save panel has rows of that name too.
  auto tapRow = [&] {
    auto* row = panel<Program::UI::LoadPanel>().itemFiles().front();
    auto* rect = row->gameObject().getComponent<engine::ui::RectTransform>();
    input().queueTouchDown(77, rect->screenRect().center());
    input().queueTouchUp(77);
    frames(2);
  };
  tapRow();
  frames(30);  // half a second: the next tap is a tap of its own
  tapRow();
  EXPECT_TRUE(panel<Program::UI::LoadPanel>().IsOpen());
  EXPECT_NE(pixel("skin", 3, 60), (engine::Color32{255, 0, 0, 255}));
  tapRow();
  EXPECT_FALSE(panel<Program::UI::LoadPanel>().IsOpen());
  EXPECT_EQ(pixel("skin", 3, 60), (engine::Color32{255, 0, 0, 255}));
}

TEST_F(KeysTest, F1OrQuestionMarkOpensTheListOfKeysAndClosesIt) {
  auto& help = panel<Program::UI::HelpPanel>();
  press({Key::F1});
  EXPECT_TRUE(help.IsOpen());
  press({Key::Question, false, true});
  EXPECT_FALSE(help.IsOpen());
  press({Key::Question, false, true});
  EXPECT_TRUE(help.IsOpen());
  press({Key::Escape});
  EXPECT_FALSE(help.IsOpen());
  click("NewFile");
  press({Key::F1});
  EXPECT_FALSE(help.IsOpen()) << "over another dialog";
}

}  // namespace
