/*
 * The content's anchoredPosition.y is itself the scroll offset: drags, the wheel and update's
 * bounds check all go through scrollTo, which clamps it.
 */
#include "engine/ui/scroll_view.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine::ui {

float ScrollView::canvasUnitsPerPixel() const {
  float scale = transform().localToWorld().transformVector({0, 1, 0}).y;
  // At 2 pixels to a unit a 10-pixel drag scrolls 5 units; a zero scale must not be divided by.
  return scale > 0 ? 1 / scale : 1;
}

float ScrollView::maxOffset() const {
  RectTransform* inner = content.get();
  auto* own = gameObject().getComponent<RectTransform>();
  if (inner == nullptr || own == nullptr) return 0;
  // Content 500 tall in a view 300 tall scrolls by up to 200; shorter content gives 0, which keeps
  // clamp's bounds in order.
  return std::max(0.0f, inner->rect().size.y - own->rect().size.y);
}

float ScrollView::offset() const {
  RectTransform* inner = content.get();
  return inner != nullptr ? inner->anchoredPosition.y : 0;
}

void ScrollView::scrollTo(float value) {
  if (RectTransform* inner = content.get())
    inner->anchoredPosition.y = std::clamp(value, 0.0f, maxOffset());
}

void ScrollView::pointerDown(Vec2 p) {
  // Drags are measured from the press, not from the last move, so clamping at an end builds up no
  // error.
  grabbedAt_ = p.y;
  grabbedOffset_ = offset();
}

void ScrollView::pointerDrag(Vec2 p) {
  // Dragging up shows what lies further down.
  scrollTo(grabbedOffset_ + (p.y - grabbedAt_) * canvasUnitsPerPixel());
}

void ScrollView::update() {
  const Input& input = runtime().input();
  auto* own = gameObject().getComponent<RectTransform>();
  if (input.wheelSteps() != 0 && own != nullptr &&
      own->screenRect().contains(input.pointerPosition())) {
    scrollTo(offset() - input.wheelSteps() * wheelStep);
  }
  // Keeps the content within bounds when the list shrank.
  scrollTo(offset());
}

}  // namespace engine::ui
