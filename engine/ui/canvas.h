#pragma once

#include <optional>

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
  // Sizes the canvas to the screen and lays out every rectangle below it, parents first, but for
  // those switched off with all below them: most are in closed panels, and each is laid out as
  // it comes to show (layoutShown).
  void layout(const Screen& screen);
  // Lays out an object below the canvas that has just come to show, and what shows below it, in
  // its parent's present rectangle. Nothing before the canvas's first layout.
  void layoutShown(Transform& object);

 private:
  float scale_ = 1;
  std::optional<Rect> rect_;  // at the last layout
};

}  // namespace engine::ui
