#include "engine/ui/canvas.h"

#include <algorithm>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/ui/list_layout.h"

namespace engine::ui {

namespace {

void layoutObject(Transform& object, const Rect& parentRect);

void layoutChildren(Transform& parent, const Rect& parentRect) {
  for (Transform* child : parent.children()) layoutObject(*child, parentRect);
}

void layoutObject(Transform& object, const Rect& parentRect) {
  GameObject& owner = object.gameObject();
  auto* rt = owner.getComponent<RectTransform>();
  if (rt == nullptr || !owner.activeSelf()) return;
  if (auto* rule = owner.getComponent<LayoutRule>()) rule->apply(parentRect);
  if (auto* list = owner.getComponent<ListLayout>()) list->arrange(parentRect);
  rt->layout(parentRect);
  layoutChildren(object, rt->rect());
}

// Where the object and what shows below it are, in its parent's space: each rectangle at its
// local position.
void collectPlaces(const Transform& object, std::vector<Rect>& places) {
  const GameObject& owner = object.gameObject();
  const auto* rt = owner.getComponent<RectTransform>();
  if (rt == nullptr || !owner.activeSelf()) return;
  Rect local = rt->rect();
  places.push_back({local.min + object.localPosition().xy(), local.size});
  for (const Transform* child : object.children()) collectPlaces(*child, places);
}

std::vector<Rect> placesBelow(const Transform& object) {
  std::vector<Rect> places;
  collectPlaces(object, places);
  return places;
}

constexpr int kMostPassesToRest = 8;

}  // namespace

void Canvas::layout(const Screen& screen) {
  float perPoint = screen.pixelsPerPoint > 0 ? screen.pixelsPerPoint : 1;
  float shortSidePoints =
      static_cast<float>(std::max(1, std::min(screen.width, screen.height))) / perPoint;
  scale_ = perPoint * std::clamp(shortSidePoints / referenceShortSide, minZoom, maxZoom);
  Transform& t = transform();
  t.setLocalPosition({0, 0, 0});
  t.setLocalScale({scale_, scale_, 1});
  rect_ = Rect{{0, 0},
               {static_cast<float>(screen.width) / scale_, static_cast<float>(screen.height) / scale_}};
  layoutChildren(t, *rect_);
}

void Canvas::layoutShown(Transform& object) {
  if (!rect_ || object.parent() == nullptr) return;
  // The layout reaches an object only through rectangles up from the canvas.
  for (Transform* above = object.parent(); above != &transform(); above = above->parent()) {
    if (above == nullptr || above->gameObject().getComponent<RectTransform>() == nullptr) return;
  }
  Transform& parent = *object.parent();
  Rect parentRect =
      &parent == &transform() ? *rect_ : parent.gameObject().getComponent<RectTransform>()->rect();
  // A rectangle sized by its content (a text's height) moves its siblings at the next layout:
  // laid out frame after frame while it was off, it had come to rest, so it comes to rest now.
  std::vector<Rect> before;
  std::vector<Rect> after = placesBelow(object);
  for (int pass = 0; pass < kMostPassesToRest && after != before; ++pass) {
    before = std::move(after);
    layoutObject(object, parentRect);
    after = placesBelow(object);
  }
}

}  // namespace engine::ui
