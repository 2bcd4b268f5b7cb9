#pragma once

#include "engine/core/component.h"
#include "engine/math/vector.h"

namespace engine::ui {

struct Rect {
  Vec2 min;
  Vec2 size;
  Vec2 max() const { return min + size; }
  Vec2 center() const { return min + size * 0.5f; }
  bool contains(Vec2 p) const {
    return p.x >= min.x && p.y >= min.y && p.x < min.x + size.x && p.y < min.y + size.y;
  }
  friend bool operator==(const Rect&, const Rect&) = default;
};

// Places a user-interface object inside its parent's rectangle: the anchors mark a region of the
// parent (0..1 each way), the size adds to that region, and the pivot is the point of the object's
// own rectangle that sits at the anchored position. Units are canvas units; the object's local
// origin is its pivot.
class RectTransform : public Component {
 public:
  using Component::Component;

  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // The rectangle in the object's local space.
  Rect rect() const { return {{-pivot.x * size_.x, -pivot.y * size_.y}, size_}; }
  // The rectangle in screen pixels (axis-aligned; user-interface objects are not rotated).
  Rect screenRect() const;

  // Computes the size and places the object in its parent's rectangle.
  void layout(const Rect& parentRect);
  // After the object was moved or re-parented by its transform: takes its present local position
  // as the anchored position, so that layout keeps it there.
  void adoptLocalPosition();

 private:
  Vec2 anchorPoint(const Rect& parentRect) const;

  Vec2 size_{100, 100};
  Rect parentRect_;
};

}  // namespace engine::ui
