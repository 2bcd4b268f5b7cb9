#pragma once

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// Arranges the active children of its object in rows of equal cells, left to right and top down,
// as many to a row as the width takes, and makes its own rectangle as tall as the rows need. A
// list of files or palettes grows and shrinks with it; a scroll view moves it.
class ListLayout : public Component {
 public:
  using Component::Component;

  Vec2 cellSize{100, 100};
  float spacing = 8;
  float padding = 8;

  // Called by the canvas's layout before the object's own rectangle is placed.
  void arrange(const Rect& parentRect);
};

// Clips what the object's children draw, and where they take presses, to its rectangle.
class Mask : public Component {
 public:
  using Component::Component;
};

}  // namespace engine::ui
