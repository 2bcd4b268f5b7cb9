/*
 * Drives a scroll view over a list of twelve buttons with simulated clicks, presses and drags.
 * Each test builds a ListScene, sends input through its ui, and then reads the rows' rectangles,
 * the scroll offset or the row numbers that the buttons pushed into clicked. Screen y grows
 * upward, so the view spans 100 to 400 and the rows are laid out downward from 400.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/list_layout.h"
#include "engine/ui/scroll_view.h"
#include "tests/unit/ui_test_scene.h"

namespace {

using engine::Vec2;
using engine::ui::Rect;

// A 400 x 300 view at (100, 100) onto a list of 12 buttons in cells of 180 x 100: two a row,
// six rows, 2 × 8 + 6 × 100 + 5 × 8 = 656 units tall.
struct ListScene {
  ListScene() {
    ui.emplace([this](engine::Scene& scene, engine::Transform& canvas) {
      engine::GameObject& view = uitest::makeRect(scene, canvas, "View", {{100, 100}, {400, 300}});
      view.addComponent<engine::ui::Image>();
      view.addComponent<engine::ui::Mask>();
      scroll = &view.addComponent<engine::ui::ScrollView>();
      engine::GameObject& content = uitest::makeFill(scene, view.transform(), "Content");
      auto& list = content.addComponent<engine::ui::ListLayout>();
      list.cellSize = {180, 100};
      scroll->content = content.getComponent<engine::ui::RectTransform>();
      for (int i = 0; i < 12; ++i) {
        engine::GameObject& row = uitest::makeRect(scene, content.transform(), "Row", {{}, {1, 1}});
        row.addComponent<engine::ui::Image>();
        auto& button = row.addComponent<engine::ui::Button>();
        button.onClick.add([this, i] { clicked.push_back(i); });
        rows.push_back(row.getComponent<engine::ui::RectTransform>());
      }
    });
  }
  Vec2 centreOf(int row) const { return rows[row]->screenRect().center(); }

  engine::ui::ScrollView* scroll = nullptr;
  std::vector<engine::ui::RectTransform*> rows;
  std::vector<int> clicked;
  // Declared last and so destroyed first, while clicked, which the button callbacks write to
  // through this, still exists.
  std::optional<uitest::UiScene> ui;
};

TEST(ListLayout, PutsCellsInRowsAndGrowsToFitThem) {
  ListScene s;
  // The list's 8-unit margin and one cell height down from the view's top edge at 400.
  EXPECT_EQ(s.rows[0]->screenRect().min, (Vec2{108, 400 - 8 - 100}));
  EXPECT_EQ(s.rows[1]->screenRect().min, (Vec2{108 + 188, 400 - 8 - 100}));
  // One line lower: a gap of 8 and another cell of 100 added to the first 100 make 208.
  EXPECT_EQ(s.rows[2]->screenRect().min, (Vec2{108, 400 - 8 - 208}));
  EXPECT_FLOAT_EQ(s.scroll->content->rect().size.y, 656);
}

TEST(ScrollView, ADragOnARowScrollsAndDoesNotClickWhileATapClicks) {
  ListScene s;
  s.ui->click(s.centreOf(0));
  EXPECT_EQ(s.clicked, (std::vector<int>{0}));

  Vec2 start = s.centreOf(1);
  s.ui->press(start);
  s.ui->drag(start + Vec2{0, 50});
  s.ui->drag(start + Vec2{0, 150});
  s.ui->release();
  EXPECT_EQ(s.clicked, (std::vector<int>{0}));  // a drag is no click
  EXPECT_FLOAT_EQ(s.scroll->offset(), 150);

  s.ui->press(start);
  s.ui->drag(start + Vec2{0, 2000});  // far beyond the end of the list
  s.ui->release();
  // The offset stops where the list's end meets the view's lower edge, at 356.
  EXPECT_FLOAT_EQ(s.scroll->offset(), 656 - 300);
}

TEST(ScrollView, RowsScrolledOutOfTheViewTakeNoPresses) {
  ListScene s;
  // Row 0's centre starts at 400 - 8 - 50 = 342 and moves up to 592. Row 4, in the third line,
  // moves from 126 to 376, which is inside the view.
  s.scroll->scrollTo(250);
  s.ui->frame();
  // Row 0 now lies above the view; the point where it is drawn belongs to what lies behind.
  Vec2 hidden = s.centreOf(0);
  ASSERT_GT(hidden.y, 400);
  s.ui->click(hidden);
  EXPECT_TRUE(s.clicked.empty());
  s.ui->click(s.centreOf(4));
  EXPECT_EQ(s.clicked, (std::vector<int>{4}));
}

}  // namespace
