#pragma once

#include "engine/core/event.h"
#include "engine/core/weak.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

enum class SliderDirection { LeftToRight, BottomToTop, TopToBottom };

// A value in a range, set by pressing or dragging along the slider's rectangle. The fill and the
// handle (both optional) show the value: the slider moves their anchors along its direction, in
// their parents' rectangles, and leaves the other axis to the layout.
class Slider : public Selectable {
 public:
  using Selectable::Selectable;

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Weak<RectTransform> fillRect;    // anchored from the start of the range to the value
  Weak<RectTransform> handleRect;  // anchored at the value

  // Raised with the new value when a press, a drag or setValue changes it.
  Event<float> onValueChanged;

  // The value within the present range (rounded when wholeNumbers).
  float value() const { return constrain(value_); }
  // The value's share of the range, 0..1.
  float normalizedValue() const;

  void setValue(float value);
  // Sets the value (constrained the same way) without raising onValueChanged.
  void setValueWithoutNotify(float value);

  bool takesDrags() const override { return true; }
  void pointerDown(Vec2 screenPoint) override;
  void pointerDrag(Vec2 screenPoint) override;

 protected:
  void onEnable() override;
  // Keeps the fill and handle true when the range changed without a new value.
  void lateUpdate() override;

 private:
  float constrain(float value) const;
  void set(float value, bool notify);
  void setFromPointer(Vec2 screenPoint);
  void showValue() const;

  float value_ = 0;
};

}  // namespace engine::ui
