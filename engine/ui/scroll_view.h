#pragma once

#include "engine/core/weak.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

// A window onto a taller content: a vertical drag, or the mouse wheel over it, moves the content
// up and down within its bounds. Presses that begin on a button inside and then drag turn into
// scrolling, so lists scroll under a finger.
class ScrollView : public Selectable {
 public:
  using Selectable::Selectable;

  Weak<RectTransform> content;  // a child, anchored at the top of the view
  float wheelStep = 60;         // canvas units a notch of the wheel scrolls

  // How far the content is scrolled down from its top, in canvas units.
  float offset() const;
  void scrollTo(float offset);

  bool takesDrags() const override { return true; }
  void pointerDown(Vec2 screenPoint) override;
  void pointerDrag(Vec2 screenPoint) override;

 protected:
  void update() override;

 private:
  float maxOffset() const;
  float canvasUnitsPerPixel() const;

  float grabbedAt_ = 0;  // the pointer's height when the drag began, in screen pixels
  float grabbedOffset_ = 0;
};

}  // namespace engine::ui
