/*
 * Turns pinches, drags and wheel steps into one scale and one offset of the picture within its
 * clipping area. update() reads the input and sends changes through Apply(), which keeps both in
 * range and writes them to the transform; then ShowGrid() fits the grid to the resulting size.
 * Points are first brought into the area's space, since the area, unlike the picture, is not
 * scaled by the zoom.
 */
#include "editor/uv_zoom.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "program/holder.h"
#include "program/scene_wiring.h"
#include "program/uv_panel.h"

namespace Program::Editor {

void UVZoom::onCreate() {
  SceneReferences(*this, "scenes/uv_views_ui.cpp")
      .Need("area", area)
      .Need("sheet", sheet)
      .Need("grid", grid)
      .Check();
}

void UVZoom::onEnable() {
  // Every opening starts at the fitting size, but one after the view gave way to a panel.
  gesture = false;
  // Positions left from before the view closed would make the first gesture jump.
  lastFingers.reset();
  lastDrag.reset();
  // At a zoom of 1 the limits in Apply() are 0, so the pan is centred whatever the other
  // arguments.
  if (!std::exchange(keepNextOpening, false)) Apply(1, {}, {});
}

engine::Vec2 UVZoom::InArea(engine::Vec2 screen) const {
  return area->transform().inverseTransformPoint({screen.x, screen.y, 0}).xy();
}

float UVZoom::TexelPixels() const {
  if (!sheet->sprite.texture) return 0;
  return sheet->rectTransform()->screenRect().size.x /
         static_cast<float>(sheet->sprite.texture->width());
}

void UVZoom::Apply(float to, engine::Vec2 fixed, engine::Vec2 slide) {
  float next = std::clamp(to, 1.0f, maxZoom);
  engine::Vec2 centre = area->rect().center();
  engine::Vec2 origin = centre + pan;
  // The point under `fixed` stays under it: the origin moves along the line to it.
  engine::Vec2 moved = fixed - (fixed - origin) * (next / zoom) + slide;
  // Half of what the picture overhangs: an area 400 wide at zoom 2 lets the centre move 200 either
  // way, so no gap opens. Near an edge this limit wins over keeping `fixed` in place.
  engine::Vec2 limit = area->rect().size * ((next - 1) / 2);
  pan = {std::clamp(moved.x - centre.x, -limit.x, limit.x),
         std::clamp(moved.y - centre.y, -limit.y, limit.y)};
  zoom = next;
  transform().setLocalScale({zoom, zoom, 1});
  auto* own = gameObject().getComponent<engine::ui::RectTransform>();
  own->anchoredPosition = pan;
  engine::Vec3 at = transform().localPosition();
  transform().setLocalPosition({centre.x + pan.x, centre.y + pan.y, at.z});
}

void UVZoom::update() {
  const engine::Input& input = runtime().input();
  int count = input.touchCount();
  if (count >= 2) {
    gesture = true;
    engine::Vec2 a = InArea(input.touch(0).position);
    engine::Vec2 b = InArea(input.touch(1).position);
    Fingers now{(a + b) * 0.5f, (b - a).magnitude()};
    // The first frame of a pinch just records the fingers, and a spread of 0 cannot be divided by.
    // From 100 to 150 apart, a zoom of 2 becomes 3.
    if (lastFingers && lastFingers->spread > 0) {
      Apply(zoom * now.spread / lastFingers->spread, lastFingers->centre,
            now.centre - lastFingers->centre);
    }
    lastFingers = now;
  } else {
    lastFingers.reset();
  }

  bool dragging = input.mouseButtonHeld(engine::MouseButton::Right) ||
                  input.mouseButtonHeld(engine::MouseButton::Middle) ||
                  input.pointerDownWith(engine::Key::Space);
  engine::Vec2 pointer = input.pointerPosition();
  if (dragging) {
    gesture = true;
    engine::Vec2 at = InArea(pointer);
    if (lastDrag) Apply(zoom, at, at - *lastDrag);
    lastDrag = at;
  } else {
    lastDrag.reset();
  }
  // Lifting one finger of a pinch does not end the gesture, so the other finger does not start to
  // paint.
  if (count == 0 && !dragging) gesture = false;

  if (input.wheelSteps() != 0 && area->screenRect().contains(pointer)) {
    Apply(zoom * std::pow(wheelFactor, input.wheelSteps()), InArea(pointer), {});
  }
  ShowGrid();
}

void UVZoom::ZoomSteps(float notches) {
  Apply(zoom * std::pow(wheelFactor, notches), InArea(area->screenRect().center()), {});
  ShowGrid();
}

void UVZoom::ShowGrid() {
  const UVPanel* state = Holder<UVPanel>::Get();
  bool shown = state != nullptr && state->ShowGrid() && TexelPixels() >= gridMinPixels;
  if (grid->activeSelf() != shown) grid->setActive(shown);
  if (!shown) return;
  // One screen pixel wide at any zoom.
  float localPerPixel = sheet->rectTransform()->rect().size.x /
                        std::max(sheet->rectTransform()->screenRect().size.x, 1.0f);
  for (engine::ui::RectTransform* line : columnLines) line->sizeDelta.x = localPerPixel;
  for (engine::ui::RectTransform* line : rowLines) line->sizeDelta.y = localPerPixel;
}

}  // namespace Program::Editor
