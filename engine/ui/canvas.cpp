/*
 * Works out the canvas scale and passes rectangles down the tree, each one settled before its
 * children are laid out in it.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/ui/list_layout.h"

namespace engine::ui {

namespace {
void layoutChildren(Transform& parent, const Rect& parentRect) {
  for (Transform* child : parent.children()) {
    auto* rt = child->gameObject().getComponent<RectTransform>();
    // A child without a RectTransform is skipped together with everything below it.
    if (rt == nullptr) continue;
    // The rule and the list may rewrite anchors and size, so both run before the rectangle is
    // computed.
    if (auto* rule = child->gameObject().getComponent<LayoutRule>()) rule->apply(parentRect);
    if (auto* list = child->gameObject().getComponent<ListLayout>()) list->arrange(parentRect);
    rt->layout(parentRect);
    layoutChildren(*child, rt->rect());
  }
}
}  // namespace

void Canvas::layout(const Screen& screen) {
  float perPoint = screen.pixelsPerPoint > 0 ? screen.pixelsPerPoint : 1;
  float shortSidePoints =
      static_cast<float>(std::max(1, std::min(screen.width, screen.height))) / perPoint;
  // A 960 by 1920 screen at 2 pixels a point has a 480-point short side: zoom 1, scale 2.
  scale_ = perPoint * std::clamp(shortSidePoints / referenceShortSide, minZoom, maxZoom);
  Transform& t = transform();
  t.setLocalPosition({0, 0, 0});
  t.setLocalScale({scale_, scale_, 1});
  Rect own{{0, 0},
           {static_cast<float>(screen.width) / scale_, static_cast<float>(screen.height) / scale_}};
  layoutChildren(t, own);
}

}  // namespace engine::ui
