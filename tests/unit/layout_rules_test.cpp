#include <gtest/gtest.h>

#include <optional>
#include <tuple>
#include <vector>

#include "engine/ui/list_layout.h"
#include "tests/unit/ui_test_scene.h"

namespace {

using engine::Vec2;
using engine::ui::Rect;

void expectRect(const Rect& got, const Rect& want) {
  EXPECT_NEAR(got.min.x, want.min.x, 1e-3f);
  EXPECT_NEAR(got.min.y, want.min.y, 1e-3f);
  EXPECT_NEAR(got.size.x, want.size.x, 1e-3f);
  EXPECT_NEAR(got.size.y, want.size.y, 1e-3f);
}

// On the 1280 x 720 screen of the test scene, where a canvas unit is a pixel: bars along the top
// and bottom and columns at the sides leave a room between them, less the margin.
TEST(LayoutRules, FitBetweenTakesTheRoomTheOthersLeave) {
  engine::ui::RectTransform* room = nullptr;
  uitest::UiScene ui([&](engine::Scene& scene, engine::Transform& canvas) {
    auto rect = [&](const char* name, Rect place) {
      return uitest::makeRect(scene, canvas, name, place).getComponent<engine::ui::RectTransform>();
    };
    auto* top = rect("Top", {{0, 660}, {1280, 60}});
    auto* bottom = rect("Bottom", {{300, 0}, {600, 80}});
    auto* left = rect("Left", {{0, 200}, {100, 300}});
    auto* right = rect("Right", {{1130, 100}, {150, 500}});
    engine::GameObject& between = uitest::makeFill(scene, canvas, "Room");
    auto& fit = between.addComponent<engine::ui::FitBetween>();
    fit.left = {left};
    fit.right = {right};
    fit.top = {top};
    fit.bottom = {bottom};
    fit.margin = 10;
    room = between.getComponent<engine::ui::RectTransform>();
  });
  expectRect(room->screenRect(), {{110, 90}, {1010, 560}});
}

// A picture keeps its shape at the largest size that fits; a dialog shrinks to the room or keeps
// its own size; content whose units mean something is scaled as a whole instead.
TEST(LayoutRules, SizeToFitShrinksToTheParentKeepingAShapeOrItsUnits) {
  struct Case {
    Vec2 maxSize;
    float aspect;
    bool scaleDown;
    Rect want;  // on the screen, in a parent of 400 x 300 at (100, 100), margin 10
  };
  for (const Case& c : {
           Case{{1e9f, 1e9f}, 1, false, {{160, 110}, {280, 280}}},
           Case{{1e9f, 1e9f}, 4.0f / 3, false, {{113.333f, 110}, {373.333f, 280}}},
           Case{{200, 500}, 0, false, {{200, 110}, {200, 280}}},
           Case{{200, 100}, 0, false, {{200, 200}, {200, 100}}},
           Case{{760, 280}, 0, true, {{110, 180}, {380, 140}}},  // half-size: 380 / 760
       }) {
    engine::ui::RectTransform* fitted = nullptr;
    uitest::UiScene ui([&](engine::Scene& scene, engine::Transform& canvas) {
      engine::GameObject& parent =
          uitest::makeRect(scene, canvas, "Parent", {{100, 100}, {400, 300}});
      engine::GameObject& child = uitest::makeFill(scene, parent.transform(), "Child");
      auto& fit = child.addComponent<engine::ui::SizeToFit>();
      fit.maxSize = c.maxSize;
      fit.aspect = c.aspect;
      fit.scaleDown = c.scaleDown;
      fit.margin = 10;
      fitted = child.getComponent<engine::ui::RectTransform>();
    });
    SCOPED_TRACE(testing::Message() << "max " << c.maxSize.x << " x " << c.maxSize.y << ", aspect "
                                    << c.aspect << (c.scaleDown ? ", scaled" : ""));
    expectRect(fitted->screenRect(), c.want);
  }
}

// Even rows: ten cells of 60 with 4 between and around take one row of 10 x 64 + 4 = 644 units
// where the width allows, and two rows of five, not seven and three, where it does not.
TEST(LayoutRules, EvenRowsAreAsFewAsTheWidthAllowsAndFilledEvenly) {
  for (auto [width, rows, perRow] : {std::tuple{700.0f, 1, 10}, std::tuple{480.0f, 2, 5}}) {
    engine::ui::RectTransform* strip = nullptr;
    std::vector<engine::ui::RectTransform*> cells;
    uitest::UiScene ui([&](engine::Scene& scene, engine::Transform& canvas) {
      engine::GameObject& parent =
          uitest::makeRect(scene, canvas, "Parent", {{0, 0}, {width, 400}});
      engine::GameObject& object = uitest::makeRect(scene, parent.transform(), "Strip", {{}, {}});
      auto& list = object.addComponent<engine::ui::ListLayout>();
      list.flow = engine::ui::ListLayout::Flow::EvenRows;
      list.cellSize = {60, 60};
      list.spacing = 4;
      list.padding = 4;
      for (int i = 0; i < 10; ++i) {
        cells.push_back(uitest::makeRect(scene, object.transform(), "Cell", {{}, {1, 1}})
                            .getComponent<engine::ui::RectTransform>());
      }
      strip = object.getComponent<engine::ui::RectTransform>();
    });
    SCOPED_TRACE(width);
    Rect r = strip->screenRect();
    EXPECT_FLOAT_EQ(r.size.x, 4 + static_cast<float>(perRow) * 64);
    EXPECT_FLOAT_EQ(r.size.y, 4 + static_cast<float>(rows) * 64);
    // The last cell ends the last row, at the strip's right edge.
    Rect last = cells.back()->screenRect();
    EXPECT_FLOAT_EQ(last.max().x, r.max().x - 4);
    EXPECT_FLOAT_EQ(last.min.y, r.min.y + 4);
  }
}

// What a component sees of its rectangle as it wakes.
class RectAtWake : public engine::Component {
 public:
  using Component::Component;
  std::optional<Rect> seen;

 protected:
  void onEnable() override {
    seen = gameObject().getComponent<engine::ui::RectTransform>()->screenRect();
  }
};

// A closed panel is not laid out with the rest, but as it opens, before its components wake: they
// find their rectangles where a fresh layout puts them, after the screen turned and a text above
// them grew while it was closed.
TEST(CanvasLayout, APanelComingToShowIsLaidOutBeforeItWakes) {
  engine::GameObject* panel = nullptr;
  engine::ui::Text* note = nullptr;
  uitest::UiScene ui([&](engine::Scene& scene, engine::Transform& canvas) {
    panel = &uitest::makeFill(scene, canvas, "Panel");
    engine::GameObject& corner = uitest::makeRect(scene, panel->transform(), "Corner", {});
    auto& place = *corner.getComponent<engine::ui::RectTransform>();
    place.anchorMin = place.anchorMax = place.pivot = {1, 1};
    place.anchoredPosition = {-10, -10};
    place.sizeDelta = {100, 50};
    corner.addComponent<RectAtWake>();
    // A column whose text is as tall as it needs, with a row below it.
    engine::GameObject& column = uitest::makeFill(scene, panel->transform(), "Column");
    column.addComponent<engine::ui::ListLayout>().flow = engine::ui::ListLayout::Flow::Stack;
    engine::GameObject& label = uitest::makeRect(scene, column.transform(), "Note", {{}, {0, 20}});
    note = &label.addComponent<engine::ui::Text>();
    note->wrap = true;
    label.addComponent<engine::ui::FitHeightToText>();
    engine::GameObject& row = uitest::makeRect(scene, column.transform(), "Row", {{}, {0, 40}});
    row.addComponent<RectAtWake>();
    panel->setActive(false);
  });
  auto seenBy = [&](const char* name) {
    return ui.runtime.scene()->find(name)->getComponent<RectAtWake>()->seen;
  };
  ui.runtime.screen() = {360, 640};
  ui.frame();
  note->text = "A note long enough to take several lines on a phone held upright, and more";
  ui.frame();
  ASSERT_FALSE(seenBy("Corner").has_value());

  panel->setActive(true);
  // At 360 x 640 the canvas is 480 units wide (its least zoom, 3/4), 853 1/3 high.
  ASSERT_TRUE(seenBy("Corner").has_value());
  expectRect(*seenBy("Corner"), {{277.5f, 595}, {75, 37.5f}});
  Rect rowAtWake = *seenBy("Row");
  ui.runtime.scene()->find("Canvas")->getComponent<engine::ui::Canvas>()->layout(ui.runtime.screen());
  Rect rowLaidOut = ui.runtime.scene()->find("Row")->getComponent<engine::ui::RectTransform>()->screenRect();
  expectRect(rowAtWake, rowLaidOut);
  // Below three lines of the text at least.
  EXPECT_LT(rowLaidOut.max().y, 640 - 3 * note->fontSize * 0.75f);
}

}  // namespace
