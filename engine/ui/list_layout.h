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
// - Stack: one column top down, each child as tall as its own size says and as wide as the
//   rectangle; the rectangle becomes as tall as the children (rows of text of different lengths).
class ListLayout : public Component {
 public:
  using Component::Component;

  enum class Flow { RowsFirst, ColumnsFirst, Stack };

  Flow flow = Flow::RowsFirst;
  Vec2 cellSize{100, 100};  // rows and columns only
  float spacing = 8;
  float padding = 8;
  float reservedHeight = 0;  // of the parent's height, left to others (columns first only)

  // Called by the canvas's layout before the object's own rectangle is placed.
  void arrange(const Rect& parentRect);

 private:
  void stack(const std::vector<RectTransform*>& children);
};

// Places its object by one of two placements, as its parent is taller than wide or not: a menu
// that stands in a column on a phone held upright and side by side on a wide screen.
class OrientationLayout : public Component {
 public:
  using Component::Component;

  struct Placement {
    Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  };
  Placement portrait;
  Placement landscape;

  // Called by the canvas's layout before the object's own rectangle is placed.
  void apply(const Rect& parentRect);
};

// Clips what the object's children draw, and where they take presses, to its rectangle.
class Mask : public Component {
 public:
  using Component::Component;
};

}  // namespace engine::ui
