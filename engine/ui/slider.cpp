/*
 * Maps pointer positions to values, and values to anchors, along one axis. Presses, drags and both
 * setters meet in set, which stores, shows and announces a value only when it differs from the
 * present one. The range may change at any time, so value_ is constrained on each read and
 * lateUpdate rewrites the anchors.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine::ui {

namespace {

float& along(Vec2& v, SliderDirection direction) {
  return direction == SliderDirection::LeftToRight ? v.x : v.y;
}

// Where a share of the range lies along the rectangle, from its left or bottom edge.
float position(float share, SliderDirection direction) {
  return direction == SliderDirection::TopToBottom ? 1 - share : share;
}

}  // namespace

float Slider::constrain(float value) const {
  float low = std::min(minValue, maxValue);
  float high = std::max(minValue, maxValue);
  if (std::isnan(value)) value = low;
  value = std::clamp(value, low, high);
  if (!wholeNumbers) return value;
  // In 1.2..3.8 the value 1.2 rounds to 1, below the range, and becomes 2. In 1.2..1.8 that 2 is
  // too high and drops to 1, so the unrounded value is returned.
  float whole = std::round(value);
  if (whole < low) whole = std::ceil(low);
  if (whole > high) whole = std::floor(high);
  return whole >= low ? whole : value;  // a range with no whole number in it
}

float Slider::normalizedValue() const {
  float span = maxValue - minValue;
  // A reversed range works too: from 10 to 0, the value 8 gives -2 / -10 = 0.2.
  return span == 0 ? 0 : std::clamp((value() - minValue) / span, 0.0f, 1.0f);
}

void Slider::setValue(float value) { set(value, true); }
void Slider::setValueWithoutNotify(float value) { set(value, false); }

void Slider::set(float value, bool notify) {
  float next = constrain(value);
  if (next == this->value()) return;
  value_ = next;
  showValue();
  if (notify) onValueChanged.raise(next);
}

void Slider::pointerDown(Vec2 p) { setFromPointer(p); }
void Slider::pointerDrag(Vec2 p) { setFromPointer(p); }

void Slider::setFromPointer(Vec2 p) {
  auto* rt = gameObject().getComponent<RectTransform>();
  if (rt == nullptr) return;
  Rect area = rt->screenRect();
  Vec2 offset = p - area.min;
  float length = along(area.size, direction);
  // Written as a negation so that a NaN length is turned away along with zero.
  if (!(length > 0)) return;
  float share = position(std::clamp(along(offset, direction) / length, 0.0f, 1.0f), direction);
  setValue(minValue + share * (maxValue - minValue));
}

void Slider::onEnable() { showValue(); }
void Slider::lateUpdate() { showValue(); }

void Slider::showValue() const {
  // Top to bottom, a share of 0.25 puts the handle at 0.75 and the fill from 0.75 to 1.
  float at = position(normalizedValue(), direction);
  if (RectTransform* fill = fillRect.get()) {
    // The fill runs from the start of the range to the value.
    along(fill->anchorMin, direction) = std::min(position(0, direction), at);
    along(fill->anchorMax, direction) = std::max(position(0, direction), at);
  }
  if (RectTransform* handle = handleRect.get()) {
    along(handle->anchorMin, direction) = at;
    along(handle->anchorMax, direction) = at;
  }
}

}  // namespace engine::ui
