#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// Arranges the active children of its object in equal cells.
// - Rows first: left to right and top down, as many to a row as the width takes; the rectangle
//   becomes as tall as the rows need. A list of files or palettes grows with it; a scroll view
//   moves it.
// - Columns first: top down and then left to right, as many to a column as the parent's height
//   less reservedHeight takes; the rectangle takes the size of the cells. A column of buttons at
//   the side of the screen becomes two columns when the screen turns to landscape.
// - Even rows: left to right and top down, as few rows as the parent's width less reservedWidth
//   takes, filled evenly; the rectangle takes the size of the cells. A strip of buttons along the
//   bottom of the screen becomes two rows on a phone held upright.
// - Even columns: left to right and top down, as few columns as the parent's height less
//   reservedHeight takes, filled evenly; the rectangle takes the size of the cells. A column of
//   buttons that becomes two or more when the screen is too low, its buttons read in the same
//   order at every size.
// - Stack: one column top down, each child as tall as its own size says and as wide as the
//   rectangle; the rectangle becomes as tall as the children (rows of text of different lengths).
class ListLayout : public Component {
 public:
  using Component::Component;

  enum class Flow { RowsFirst, ColumnsFirst, EvenRows, EvenColumns, Stack };

  Flow flow = Flow::RowsFirst;
  Vec2 cellSize{100, 100};  // rows and columns only
  float spacing = 8;
  float padding = 8;
  float reservedHeight = 0;  // of the parent's height, left to others (columns first, even columns)
  float reservedWidth = 0;   // of the parent's width, left to others (even rows only)
  // Even columns: when set, the cells stay above this rectangle's top instead of leaving
  // reservedHeight; it must come before this object in the hierarchy. A strip along the bottom
  // that takes one row or two as the width allows.
  const RectTransform* above = nullptr;
  // Even rows, centred along the bottom of the parent: when set, the rectangle moves left as far
  // as it must to end left of this one where the two would meet, never past the parent's left
  // edge; the other must come before it in the hierarchy.
  const RectTransform* leftOf = nullptr;
  // Rows first, and stacks of rows cellSize.y tall: when set, the rectangle is as tall as this
  // many cells need, and the active children are the cells from firstCell on. A list of thousands
  // of files has rows only for the cells in view.
  int cellCount = -1;
  int firstCell = 0;
  // Rows first: while this rectangle is shown over the foot of the list's view, the list grows
  // by its height, so that the last row scrolls clear of it. A strip over the list's foot.
  const RectTransform* overFoot = nullptr;

  // Called by the canvas's layout before the object's own rectangle is placed.
  void arrange(const Rect& parentRect);
  // The cells to a row at the rectangle's present width (1 in a stack), and the cells whose rows
  // show in a window of the given height whose top is `offset` below the rectangle's top.
  int cellsPerRow() const;
  struct Span {
    int first = 0;
    int end = 0;  // one past the last
  };
  Span cellsInView(float offset, float height, int count) const;
  // How far below the rectangle's top the given row of cells begins.
  float rowTop(int row) const { return padding + static_cast<float>(row) * (cellSize.y + spacing); }

 private:
  void stack(const std::vector<RectTransform*>& children);
  void KeepLeftOf(const Rect& parentRect);
  float FootHeight() const;
};

// A rule that places its object in its parent's rectangle; the canvas's layout applies it before
// the object's own rectangle is placed, and after every object before it in the hierarchy.
class LayoutRule : public Component {
 public:
  using Component::Component;
  virtual void apply(const Rect& parentRect) = 0;
};

// Places its object by one of two placements, as its parent is taller than wide or not: a menu
// that stands in a column on a phone held upright and side by side on a wide screen.
class OrientationLayout : public LayoutRule {
 public:
  using LayoutRule::LayoutRule;

  struct Placement {
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  };
  Placement portrait;
  Placement landscape;

  void apply(const Rect& parentRect) override;
};

// Places its object in the room that other rectangles of the same canvas leave in its parent:
// right of every rectangle in `left`, left of every one in `right`, below those in `top` and above
// those in `bottom`, less a margin on each side. The others must come before it in the hierarchy,
// so that they are laid out when it is. The room between the bars and side panels of a screen.
class FitBetween : public LayoutRule {
 public:
  using LayoutRule::LayoutRule;

  std::vector<const RectTransform*> left, right, top, bottom;
  float margin = 0;

  void apply(const Rect& parentRect) override;
};

// Places its object beside another rectangle of the same canvas: its top-left corner at the other's
// top-right, less a margin, moved up or left as far as it must to stay inside its parent. With
// `clear` set, its left edge keeps right of that rectangle too, so that choices opening beside a
// button of a column of several columns cover none of the column. The others must come before it
// in the hierarchy. Choices that open beside the button that offers them.
class BesideRect : public LayoutRule {
 public:
  using LayoutRule::LayoutRule;

  const RectTransform* other = nullptr;
  const RectTransform* clear = nullptr;
  float margin = 0;

  void apply(const Rect& parentRect) override;
};

// Centres its object in its parent at the largest size that fits the parent less a margin, at
// most maxSize, and of the given width-to-height ratio when aspect is above 0: a dialog that
// shrinks on a small screen, a picture that keeps its shape. With scaleDown the object keeps the
// size maxSize in its own units and is scaled down as a whole instead, for content whose units
// mean something (the texels of a picture made at that size).
class SizeToFit : public LayoutRule {
 public:
  using LayoutRule::LayoutRule;

  Vec2 maxSize{1e9f, 1e9f};
  float aspect = 0;
  float margin = 0;
  bool scaleDown = false;

  void apply(const Rect& parentRect) override;
};

// Centres a rectangle of the given size in a room of its parent's, and scales it down as a whole
// (to a hundredth at the least) where the room is smaller, so that its own units keep their sizes.
void centreScaledDown(RectTransform& rect, Vec2 size, Vec2 room);

// Clips what the object's children draw, and where they take presses, to its rectangle.
class Mask : public Component {
 public:
  using Component::Component;
};

}  // namespace engine::ui
