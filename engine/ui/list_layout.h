#pragma once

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
class ListLayout : public Component {
 public:
  using Component::Component;

  enum class Flow { RowsFirst, ColumnsFirst };

  Flow flow = Flow::RowsFirst;
  Vec2 cellSize{100, 100};
  float spacing = 8;
  float padding = 8;
  float reservedHeight = 0;  // of the parent's height, left to others (columns first only)

  // Called by the canvas's layout before the object's own rectangle is placed.
  void arrange(const Rect& parentRect);
};

// Clips what the object's children draw, and where they take presses, to its rectangle.
class Mask : public Component {
 public:
  using Component::Component;
};

}  // namespace engine::ui
