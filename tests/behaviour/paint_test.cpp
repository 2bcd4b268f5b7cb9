#include "editor/paint.h"

#include "editor/camera_move.h"
#include "editor/uv.h"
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
    PalitraPanel::ColorList()->EditColor({0, 0, 1, 1});
  }
};

TEST_F(PaintTest, EachToolActsWhileThePointerIsHeldWithoutHistory) {
  engine::Texture before = textureNow("skin");
  input().queueTouchDown(0, onFace("head", scenes::Face::Front, 0.1f, 0.1f));
  frames(1);
  input().queueTouchMove(0, onFace("head", scenes::Face::Front, 0.9f, 0.1f));
  frames(1);
  input().queueTouchUp(0);
  frames(2);
  EXPECT_EQ(pixel("skin", 40, 55), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(pixel("skin", 47, 55), (Color32{0, 0, 255, 255}));
  // One pixel a frame, nothing between.
  EXPECT_EQ(changedTexels(before, *model("skin").GetTexture()),
            (std::set<std::pair<int, int>>{{40, 55}, {47, 55}}));
  EXPECT_TRUE(model("skin").GetHistory().stories().empty());

  struct Case {
    void (Program::Editor::Instruments::*select)();
    Color32 expected;
  };
  for (const Case& c : {Case{&Program::Editor::Instruments::TakeErase, {255, 255, 255, 0}},
                        Case{&Program::Editor::Instruments::TakeFillColor, {0, 0, 255, 255}}}) {
    (PalitraPanel::Instrument()->*c.select)();
    // The inner head, through the outer layer's transparent texel in front of it.
    input().queueTouchDown(0, onFace("headD", scenes::Face::Front, 0.4f, 0.4f));
    frames(1);
    input().queueTouchUp(0);
    frames(2);
    EXPECT_EQ(pixel("skin", 11, 52), c.expected);
  }
  EXPECT_EQ(pixel("skin", 9, 49), (Color32{0, 0, 255, 255}));  // the fill took the whole face
  PalitraPanel::Instrument()->TakeColor();
  PalitraPanel::ColorList()->EditColor({1, 0, 0, 1});
  input().queueTouchDown(0, onFace("headD", scenes::Face::Front, 0.4f, 0.4f));
  frames(1);
  input().queueTouchUp(0);
  frames(2);
  EXPECT_EQ(PalitraPanel::ColorList()->GetCurrentColor(), (engine::Color{0, 0, 1, 1}));
  EXPECT_TRUE(model("skin").GetHistory().stories().empty());
}

TEST_F(PaintTest, ASelectedWidgetStopsItAndTheUVViewIsIgnored) {
  click("UVButton");  // the view's veil holds the selection: nothing paints
  const engine::ui::Image& picture =
      *static_cast<Program::Editor::UVSkin&>(*model("skin").GetUv()).image;
  // The texel (43, 52) of the view, the head's front, and the same texel on the model behind it.
  float side = picture.rectTransform()->rect().size.x;
  // The half steps aim at the texel's centre: 43.5 / 64 of the side across and 52.5 / 64 up, in
  // the picture's local units.
  engine::Vec3 onView =
      picture.transform().transformPoint({43.5f / 64 * side, 52.5f / 64 * side, 0});
  engine::Texture before = textureNow("skin");
  for (engine::Vec2 at :
       {engine::Vec2{onView.x, onView.y}, onFace("head", scenes::Face::Front, 0.4f, 0.4f)}) {
    input().queueTouchDown(0, at);
    frames(1);
    input().queueTouchUp(0);
    frames(2);
  }
  EXPECT_EQ(changedTexels(before, *model("skin").GetTexture()), (std::set<std::pair<int, int>>{}));
}

}  // namespace
