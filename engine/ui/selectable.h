#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine::ui {

// A widget that takes the pointer: the event system selects it when the pointer goes down on it
// (on an image of it or of its children) and tells it what the pointer does until it lifts.
class Selectable : public Component {
 public:
  using Component::Component;

  bool interactable = true;

  // Whether the widget wants the pointer's movement (a slider, a scroll view). A press on one that
  // does not (a button) turns into a drag of the scroll view around it once the pointer moves far.
  virtual bool takesDrags() const { return false; }

  // The pointer went down on the widget (screen pixels).
  virtual void pointerDown(Vec2 /*screenPoint*/) {}
  // The pointer moved while it stayed down after going down on the widget.
  virtual void pointerDrag(Vec2 /*screenPoint*/) {}
  // The pointer lifted; inside says whether it lifted over the widget, which makes a click.
  virtual void pointerUp(Vec2 /*screenPoint*/, bool /*inside*/) {}
};

}  // namespace engine::ui
