#include "editor/paint.h"

#include "editor/camera_move.h"
#include "palettes/palitra_panel.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using engine::Color32;
using Program::UI::PalitraPanel;

// The editor with the single-component painter in place of the four tool components.
class PaintTest : public EditorTest {
 protected:
  PaintTest() {
    app::findObject(runtime, "Tools").setActive(false);
    auto& paint = runtime.scene()->createObject("Painter").addComponent<Program::Editor::Paint>();
    paint.moveCamera = runtime.scene()->componentsOfType<Program::Editor::CameraMove>().front();
    paint.eventSystem = runtime.scene()->componentsOfType<engine::ui::EventSystem>().front();
    paint.camera = &app::mainCamera(runtime);
    frames(1);
    PalitraPanel::ColorList()->GetCurrentItem()->SetColor({0, 0, 1, 1});
  }
};

TEST_F(PaintTest, EachToolActsWhileThePointerIsHeldWithoutHistory) {
  input().queueTouchDown(0, onFace("head", scenes::Face::Front, 0.1f, 0.1f));
  frames(1);
  input().queueTouchMove(0, onFace("head", scenes::Face::Front, 0.9f, 0.1f));
  frames(1);
  input().queueTouchUp(0);
  frames(2);
  EXPECT_EQ(pixel("skin", 40, 55), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(pixel("skin", 47, 55), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(pixel("skin", 44, 55), (Color32{0, 0, 0, 0}));  // one pixel a frame, nothing between
  EXPECT_TRUE(model("skin").GetHistory().stories().empty());

  struct Case {
    void (Program::Editor::Instruments::*select)();
    Color32 expected;
  };
  for (const Case& c : {Case{&Program::Editor::Instruments::TakeErase, {255, 255, 255, 0}},
                        Case{&Program::Editor::Instruments::TakeFillColor, {0, 0, 255, 255}}}) {
    (PalitraPanel::Instrument()->*c.select)();
    input().queueTouchDown(0, onFace("head", scenes::Face::Front, 0.4f, 0.4f));
    frames(1);
    input().queueTouchUp(0);
    frames(2);
    EXPECT_EQ(pixel("skin", 43, 52), c.expected);
  }
  EXPECT_EQ(pixel("skin", 41, 49), (Color32{0, 0, 255, 255}));  // the fill took the whole face
  PalitraPanel::Instrument()->TakeColor();
  PalitraPanel::ColorList()->GetCurrentItem()->SetColor({1, 0, 0, 1});
  input().queueTouchDown(0, onFace("head", scenes::Face::Front, 0.4f, 0.4f));
  frames(1);
  input().queueTouchUp(0);
  frames(2);
  EXPECT_EQ(PalitraPanel::ColorList()->GetCurrentItem()->GetColor(), (engine::Color{0, 0, 1, 1}));
  EXPECT_TRUE(model("skin").GetHistory().stories().empty());
}

TEST_F(PaintTest, ASelectedWidgetStopsItAndTheUVViewIsIgnored) {
  click("UVButton");  // the view's veil holds the selection: nothing paints
  input().queueTouchDown(0, onFace("head", scenes::Face::Front, 0.4f, 0.4f));
  frames(1);
  input().queueTouchUp(0);
  frames(2);
  EXPECT_EQ(pixel("skin", 43, 52), (Color32{0, 0, 0, 0}));
}

}  // namespace
