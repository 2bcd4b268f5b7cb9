/*
 * Resolves anchors, pivot and offsets into a size and local position in layout, which also keeps
 * the parent's rectangle for adoptLocalPosition to fall back on when it runs the sum backwards.
 */
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine::ui {

Vec2 RectTransform::anchorPoint(const Rect& parent) const {
  // With equal anchors the span is zero and the pivot drops out; anchors 0 and 1 with pivot 0.5
  // give the parent's middle.
  Vec2 span = anchorMax - anchorMin;
  return {parent.min.x + parent.size.x * (anchorMin.x + span.x * pivot.x),
          parent.min.y + parent.size.y * (anchorMin.y + span.y * pivot.y)};
}

void RectTransform::layout(const Rect& parent) {
  parentRect_ = parent;
  Vec2 span = anchorMax - anchorMin;
  size_ = {parent.size.x * span.x + sizeDelta.x, parent.size.y * span.y + sizeDelta.y};
  Vec2 local = anchorPoint(parent) + anchoredPosition;
  Vec3 old = transform().localPosition();
  transform().setLocalPosition({local.x, local.y, old.z});
}

void RectTransform::adoptLocalPosition() {
  Transform* parent = transform().parent();
  if (auto* parentRect = parent ? parent->gameObject().getComponent<RectTransform>() : nullptr) {
    parentRect_ = parentRect->rect();
  }
  anchoredPosition = transform().localPosition().xy() - anchorPoint(parentRect_);
}

Rect RectTransform::screenRect() const {
  Rect local = rect();
  // Without rotation two opposite corners are enough; min and abs keep the size positive under a
  // mirroring scale.
  Vec3 a = transform().transformPoint({local.min.x, local.min.y, 0});
  Vec3 b = transform().transformPoint({local.max().x, local.max().y, 0});
  return {{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
}

}  // namespace engine::ui
