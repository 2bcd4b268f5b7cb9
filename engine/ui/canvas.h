#pragma once

#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// The root of a user interface drawn straight onto the screen. Its rectangle is the screen divided
// by the scale factor, so layouts are made in canvas units. A canvas unit is a point (a pixel of an
// ordinary display, a few pixels of a phone's), zoomed so that the screen's shorter side is
// referenceShortSide units, within minZoom and maxZoom: widgets keep a size a finger can hit on a
// phone and grow somewhat on a large window.
class Canvas : public Component {
 public:
  using Component::Component;

  float referenceShortSide = 480;
  float minZoom = 0.75f;
  float maxZoom = 1.25f;
  int sortingOrder = 0;  // canvases with a higher order draw, and take touches, on top

  float scaleFactor() const { return scale_; }
  // Sizes the canvas to the screen and lays out every rectangle below it, parents first.
  void layout(const Screen& screen);

 private:
  float scale_ = 1;
};

}  // namespace engine::ui
