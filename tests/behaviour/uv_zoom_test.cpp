#include "editor/uv_zoom.h"

#include <cmath>
#include <set>
#include <utility>

#include "editor/uv.h"
#include "palettes/palitra_panel.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using engine::Color32;
using engine::Vec2;
using Program::UI::PalitraPanel;
using Texels = std::set<std::pair<int, int>>;

constexpr Color32 kInk{250, 10, 200, 255};

class UVZoomTest : public EditorTest {
 protected:
  UVZoomTest() {
    PalitraPanel::ColorList()->EditColor(engine::toColor(kInk));
    click("UVButton");
  }
  engine::ui::Image& picture() {
    return *static_cast<Program::Editor::UVSkin&>(*model("skin").GetUv()).image;
  }
  engine::ui::Rect pictureOnScreen() { return picture().rectTransform()->screenRect(); }
  // The screen point of the middle of a texel, from where the picture lies on screen.
  Vec2 texelCentre(int x, int y) {
    engine::ui::Rect r = pictureOnScreen();
    return {r.min.x + (static_cast<float>(x) + 0.5f) / 64 * r.size.x,
            r.min.y + (static_cast<float>(y) + 0.5f) / 64 * r.size.y};
  }
  float texelPixels() { return pictureOnScreen().size.x / 64; }
  void wheel(float steps, Vec2 at) {
    input().queueMouseMove(at);
    input().queueWheel(steps);
    frames(1);
  }
  Texels changedBy(const std::function<void()>& act) {
    engine::Texture before(1, 1);
    before.copyFrom(*model("skin").GetTexture());
    act();
    Texels out;
    const engine::Texture& now = *model("skin").GetTexture();
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        if (before.getPixel32(x, y) != now.getPixel32(x, y)) out.insert({x, y});
      }
    }
    return out;
  }
  bool gridShown() { return app::findObject(runtime, "SkinUVPictureGrid").activeSelf(); }
};

TEST_F(UVZoomTest, OneFingerPaintsTheTexelUnderItAtEveryZoom) {
  float fitting = texelPixels();
  engine::ui::Rect fitted = pictureOnScreen();
  Vec2 centre = fitted.center();
  // From fitting to the limit of 8, around the cursor; texels near the middle stay in view.
  struct Case {
    float steps;
    float zoom;
  };
  // 1.25 a notch: 1.25^4 after four; ten would be 9.3, held at 8.
  for (const Case& c : {Case{0, 1}, Case{1, 1.25f}, Case{3, 2.44140625f}, Case{6, 8}, Case{2, 8}}) {
    if (c.steps != 0) wheel(c.steps, centre);
    EXPECT_NEAR(texelPixels(), fitting * c.zoom, fitting * c.zoom * 1e-3f) << c.zoom;
    for (std::pair<int, int> texel : {std::pair{31, 33}, {33, 30}, {32, 32}}) {
      Vec2 at = texelCentre(texel.first, texel.second);
      EXPECT_EQ(changedBy([&] { stroke({at}); }), (Texels{texel}))
          << "zoom " << c.zoom << " texel " << texel.first << ", " << texel.second;
      model("skin").CreateNewTexture();
    }
  }
  // Back down past fitting: the picture lies where it lay at first.
  wheel(-40, centre);
  EXPECT_NEAR(pictureOnScreen().min.x, fitted.min.x, 0.5f);
  EXPECT_NEAR(pictureOnScreen().size.x, fitting * 64, 0.5f);
}

TEST_F(UVZoomTest, ThePointUnderTheCursorStaysWhileTheWheelZooms) {
  Vec2 at = texelCentre(20, 44);
  wheel(3, at);
  // The texel that was under the cursor is under it still: its centre has not moved.
  Vec2 now = texelCentre(20, 44);
  EXPECT_NEAR(now.x, at.x, 0.5f);
  EXPECT_NEAR(now.y, at.y, 0.5f);
}

TEST_F(UVZoomTest, TwoFingersZoomAndSlideWithoutPaintingAndSoDoesTheRightButton) {
  Vec2 middle = pictureOnScreen().center();
  float fitting = texelPixels();
  Texels painted = changedBy([&] {
    // Both fingers land in one frame, spread to twice their distance, then one lifts first and
    // the other moves on alone before it lifts too.
    input().queueTouchDown(1, middle - Vec2{20, 0});
    input().queueTouchDown(2, middle + Vec2{20, 0});
    frames(1);
    input().queueTouchMove(1, middle - Vec2{40, 0});
    input().queueTouchMove(2, middle + Vec2{40, 0});
    frames(1);
    input().queueTouchUp(2);
    frames(1);
    input().queueTouchMove(1, middle + Vec2{10, 10});
    frames(1);
    input().queueTouchUp(1);
    frames(2);
  });
  EXPECT_TRUE(painted.empty());
  EXPECT_NEAR(texelPixels(), 2 * fitting, 0.01f);
  EXPECT_NEAR(pictureOnScreen().center().x, middle.x, 0.5f);  // spread about the middle

  engine::ui::Rect before = pictureOnScreen();
  painted = changedBy([&] {
    input().queueMouseDown(engine::MouseButton::Right, middle);
    frames(1);
    input().queueMouseMove(middle + Vec2{30, -20});
    frames(1);
    input().queueMouseUp(engine::MouseButton::Right);
    frames(1);
  });
  EXPECT_TRUE(painted.empty());
  EXPECT_NEAR(pictureOnScreen().min.x, before.min.x + 30, 0.5f);
  EXPECT_NEAR(pictureOnScreen().min.y, before.min.y - 20, 0.5f);

  // A slide cannot take the picture out of the view: at fitting size it does not move at all.
  wheel(-10, middle);
  before = pictureOnScreen();
  input().queueMouseDown(engine::MouseButton::Middle, middle);
  frames(1);
  input().queueMouseMove(middle + Vec2{300, 300});
  frames(1);
  input().queueMouseUp(engine::MouseButton::Middle);
  frames(1);
  EXPECT_NEAR(pictureOnScreen().min.x, before.min.x, 0.01f);
}

TEST_F(UVZoomTest, APinchWhoseSecondFingerLandsFramesLaterPaintsNothing) {
  Vec2 middle = pictureOnScreen().center();
  float fitting = texelPixels();
  int records = strokesRecorded();
  Texels painted = changedBy([&] {
    input().queueTouchDown(1, middle - Vec2{20, 0});
    frames(2);
    input().queueTouchDown(2, middle + Vec2{20, 0});
    frames(1);
    input().queueTouchMove(1, middle - Vec2{40, 0});
    input().queueTouchMove(2, middle + Vec2{40, 0});
    frames(1);
    input().queueTouchUp(1);
    input().queueTouchUp(2);
    frames(2);
  });
  EXPECT_TRUE(painted.empty());
  EXPECT_EQ(strokesRecorded(), records);
  EXPECT_NEAR(texelPixels(), 2 * fitting, 0.01f);  // the pinch zoomed all the same
}

TEST_F(UVZoomTest, TheHiddenPartOfAZoomedPictureTakesNoTouch) {
  wheel(6, pictureOnScreen().center());
  engine::ui::Rect view = app::findObject(runtime, "SkinUVContent")
                              .getComponent<engine::ui::RectTransform>()
                              ->screenRect();
  // Just left of the view the zoomed picture goes on, hidden.
  Vec2 hidden{view.min.x - 4, view.center().y};
  ASSERT_TRUE(pictureOnScreen().contains(hidden));
  EXPECT_TRUE(changedBy([&] { stroke({hidden}); }).empty());
  Vec2 shown{view.min.x + 4, view.center().y};
  EXPECT_EQ(changedBy([&] { stroke({shown}); }).size(), 1u);
}

TEST_F(UVZoomTest, TheGridShowsFromEightPixelsATexelAndItsSwitchHidesIt) {
  Vec2 centre = pictureOnScreen().center();
  for (int step = 0; step < 10; ++step) {
    EXPECT_EQ(gridShown(), texelPixels() >= 8) << texelPixels() << " px a texel";
    wheel(1, centre);
  }
  EXPECT_TRUE(gridShown());
  EXPECT_TRUE(app::findObject(runtime, "SkinUVGridOn").activeSelf());
  click("SkinUVGrid");
  EXPECT_FALSE(gridShown());
  EXPECT_FALSE(app::findObject(runtime, "SkinUVGridOn").activeSelf());
  click("SkinUVGrid");
  EXPECT_TRUE(gridShown());
}

// The wheel's notches step over the threshold; zoomed to just either side of 8 pixels a texel,
// the grid shows above and not below.
TEST_F(UVZoomTest, TheGridShowsJustAboveEightPixelsATexelAndNotJustBelow) {
  Program::Editor::UVZoom* zoom = nullptr;
  for (auto* candidate : runtime.scene()->componentsOfType<Program::Editor::UVZoom>()) {
    if (candidate->sheet == &picture()) zoom = candidate;
  }
  ASSERT_NE(zoom, nullptr);
  runtime.screen() = {640, 360};  // a turned phone: the fitting picture's texels are smaller
  frames(1);
  ASSERT_LT(texelPixels(), 7.5f) << "the picture fits too large to zoom to below the threshold";
  for (float wanted : {7.5f, 8.5f, 7.9f, 8.1f}) {
    // Notches of the wheel factor from the size it has now to the one wanted.
    zoom->ZoomSteps(std::log(wanted / texelPixels()) / std::log(zoom->wheelFactor));
    frames(1);
    ASSERT_NEAR(texelPixels(), wanted, 0.01f);
    EXPECT_EQ(gridShown(), wanted > 8) << wanted << " px a texel";
  }
}

}  // namespace
