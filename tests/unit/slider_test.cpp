/*
 * Works a slider by simulated pointer and by its setters, over several directions, ranges and
 * rounding modes. Each test builds a SliderScene, which wires a slider to a fill and a handle and
 * records what onValueChanged raises. The method along turns a share of the rectangle into a
 * screen point to press or drag to, and the outcome is read from value(), from raised and from the
 * anchors of the fill and handle.
 */
#include "engine/ui/slider.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "tests/unit/ui_test_scene.h"

namespace {

using engine::Vec2;
using engine::ui::Rect;
using engine::ui::RectTransform;
using engine::ui::Slider;
using engine::ui::SliderDirection;

// A slider as the app builds one: a background image that takes presses, a fill and a handle.
struct SliderScene {
  explicit SliderScene(SliderDirection direction = SliderDirection::LeftToRight, float min = 0,
                       float max = 1, bool whole = false) {
    // The builder takes the constructor's parameters by reference, so it has to run before the
    // constructor returns.
    ui.emplace([&](engine::Scene& scene, engine::Transform& canvas) {
      engine::GameObject& object = uitest::makeRect(scene, canvas, "Slider", area);
      object.addComponent<engine::ui::Image>();
      slider = &object.addComponent<Slider>();
      slider->direction = direction;
      slider->minValue = min;
      slider->maxValue = max;
      slider->wholeNumbers = whole;
      fill = uitest::makeFill(scene, object.transform(), "Fill").getComponent<RectTransform>();
      handle = uitest::makeFill(scene, object.transform(), "Handle").getComponent<RectTransform>();
      slider->fillRect = fill;
      slider->handleRect = handle;
      slider->onValueChanged.add([this](float v) { raised.push_back(v); });
    });
  }

  // A point at a share of the way along the slider, in the middle across it.
  Vec2 along(float share) const {
    // Shares count from the left or from the bottom. TopToBottom takes the vertical branch as
    // well, so its share still counts upward. For a horizontal slider a share of 0.25 gives x =
    // 200 + 0.25 × 400 = 300 at the middle height, y = 300.
    bool horizontal = slider->direction == SliderDirection::LeftToRight;
    return horizontal ? Vec2{area.min.x + share * area.size.x, area.center().y}
                      : Vec2{area.center().x, area.min.y + share * area.size.y};
  }

  // Initialised before the constructor's body runs, so the builder can already use it.
  const Rect area{{200, 100}, {400, 400}};
  Slider* slider = nullptr;
  RectTransform* fill = nullptr;
  RectTransform* handle = nullptr;
  std::vector<float> raised;
  // Destroyed before raised, which the callback writes to, because members go in reverse order.
  std::optional<uitest::UiScene> ui;
};

TEST(Slider, APressSetsTheValueFromThePointerAlongIt) {
  struct Case {
    SliderDirection direction;
    float min, max;
    bool whole;
    float share;  // of the way along the slider's rectangle
    float expected;
  };
  // The expected value is min + share × (max - min), rounded when whole is set: -10 + 0.75 × 20 =
  // 5, 0.34 × 10 = 3.4 gives 3, and 2 + 0.99 × 3 = 4.97 gives 5.
  const Case cases[] = {
      {SliderDirection::LeftToRight, 0, 1, false, 0.25f, 0.25f},
      {SliderDirection::BottomToTop, 0, 1, false, 0.75f, 0.75f},
      {SliderDirection::LeftToRight, -10, 10, false, 0.75f, 5},
      {SliderDirection::LeftToRight, 0, 10, true, 0.34f, 3},
      {SliderDirection::BottomToTop, 0, 10, true, 0.36f, 4},
      {SliderDirection::LeftToRight, 2, 5, true, 0.99f, 5},
      {SliderDirection::TopToBottom, 0, 1, false, 0.25f, 0.75f},  // a quarter up from the bottom
  };
  for (const Case& c : cases) {
    SliderScene s(c.direction, c.min, c.max, c.whole);
    // The value must change on the press itself; no release follows.
    s.ui->press(s.along(c.share));
    EXPECT_NEAR(s.slider->value(), c.expected, 1e-4f)
        << "direction " << static_cast<int>(c.direction) << ", share " << c.share;
    EXPECT_EQ(s.raised.size(), 1u);
  }
}

TEST(Slider, ADragFollowsThePointerClampedToTheRangeAndRaisesOncePerChange) {
  SliderScene s(SliderDirection::LeftToRight, 0, 100, true);
  s.ui->press(s.along(0.2f));
  s.ui->drag(s.along(0.6f));
  s.ui->frame();                // held without moving: no change
  s.ui->drag(s.along(0.601f));  // moves less than a whole number
  Vec2 beyond = s.along(1) + Vec2{300, 0};
  s.ui->drag(beyond);
  s.ui->drag(beyond + Vec2{0, 50});  // beyond the end, and off the slider across it
  s.ui->drag(s.along(0) - Vec2{500, 0});
  s.ui->release();
  // The first three are the press and the drags to 60 and past the end, the last the drag past the
  // start. The still frame, the move to 60.1 and the second point beyond the end leave the value
  // as it was, so they add no entry.
  EXPECT_EQ(s.raised, (std::vector<float>{20, 60, 100, 0}));
  EXPECT_EQ(s.slider->value(), 0);
}

TEST(Slider, TheSilentSetterConstrainsAndRaisesNothing) {
  SliderScene s(SliderDirection::LeftToRight, 0, 10, true);
  // Rounded to 8, and below 42 is clamped to 10.
  s.slider->setValueWithoutNotify(7.6f);
  EXPECT_EQ(s.slider->value(), 8);
  s.slider->setValueWithoutNotify(42);
  EXPECT_EQ(s.slider->value(), 10);
  EXPECT_TRUE(s.raised.empty());

  // The silent setter already left 10 here, so setting it again raises nothing.
  s.slider->setValue(10);  // no change
  s.slider->setValue(3.2f);
  s.slider->setValue(2.9f);  // rounds to the same value
  EXPECT_EQ(s.raised, (std::vector<float>{3}));
}

TEST(Slider, MovesTheFillAndHandleToShowTheValue) {
  for (SliderDirection direction : {SliderDirection::LeftToRight, SliderDirection::BottomToTop}) {
    SliderScene s(direction, 0, 200);
    s.slider->setValueWithoutNotify(50);
    bool horizontal = direction == SliderDirection::LeftToRight;
    // These pick the component along the slider and the one across it, so one set of checks serves
    // both directions.
    auto axis = [horizontal](Vec2 v) { return horizontal ? v.x : v.y; };
    auto across = [horizontal](Vec2 v) { return horizontal ? v.y : v.x; };
    EXPECT_EQ(axis(s.fill->anchorMin), 0);
    // 50 in a range of 0 to 200 is a quarter of the way. The fill stretches from the start to that
    // share, while both anchors of the handle sit on it.
    EXPECT_EQ(axis(s.fill->anchorMax), 0.25f);
    EXPECT_EQ(axis(s.handle->anchorMin), 0.25f);
    EXPECT_EQ(axis(s.handle->anchorMax), 0.25f);
    EXPECT_EQ(across(s.fill->anchorMin), 0) << "the other axis belongs to the layout";
    EXPECT_EQ(across(s.fill->anchorMax), 1);

    s.slider->maxValue = 100;  // the range changes under the value
    // No setter is called after the range changed, so the frame alone must move the fill: 50 of
    // 100 is a half.
    s.ui->frame();
    EXPECT_EQ(axis(s.fill->anchorMax), 0.5f);
  }
}

TEST(Slider, ATopToBottomSliderShowsItsValueFromTheTop) {
  SliderScene s(SliderDirection::TopToBottom, 0, 1);
  s.slider->setValueWithoutNotify(0.25f);
  // Anchors count from the bottom, so a quarter from the top is 1 - 0.25 = 0.75, and the fill
  // covers 0.75 to 1.
  EXPECT_EQ(s.handle->anchorMin.y, 0.75f);
  EXPECT_EQ(s.fill->anchorMin.y, 0.75f);
  EXPECT_EQ(s.fill->anchorMax.y, 1);
}

TEST(Slider, IgnoresThePointerWhenNotInteractable) {
  SliderScene s;
  s.slider->interactable = false;
  s.ui->press(s.along(0.5f));
  EXPECT_EQ(s.slider->value(), 0);
  EXPECT_TRUE(s.raised.empty());
}

}  // namespace
