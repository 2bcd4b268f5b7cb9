#pragma once

#include "engine/core/component.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// The root of a user interface drawn straight onto the screen. Its rectangle is the screen divided
// by the scale factor, so layouts are made in canvas units; the scale keeps widgets a constant
// share of the screen's shorter side (referenceShortSide canvas units).
class Canvas : public Component {
 public:
  using Component::Component;

  float referenceShortSide = 720;
  int sortingOrder = 0;  // canvases with a higher order draw, and take touches, on top

  float scaleFactor() const { return scale_; }
  // Sizes the canvas to the screen and lays out every rectangle below it, parents first.
  void layout(int screenWidth, int screenHeight);

 private:
  float scale_ = 1;
};

}  // namespace engine::ui
