#include "options/tip_shower.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas.h"
#include "program/scene_wiring.h"

namespace Program::UI {

void TipShower::onStart() {
  SceneReferences(*this, "scenes/button_tips.cpp")
      .Need("eventSystem", eventSystem)
      .Need("backing", backing)
      .Need("label", label)
      .Check();
  Hide();
}

const ButtonTip* TipShower::TipAt(engine::Vec2 p) const {
  engine::ui::Selectable* under = eventSystem->selectableAt(p);
  if (under == nullptr || !under->interactable) return nullptr;
  return under->gameObject().getComponent<ButtonTip>();
}

void TipShower::update() {
  const engine::Input& input = runtime().input();
  engine::Vec2 p = input.pointerPosition();
  // The widgets are looked up only when the pointer comes somewhere new: the lookup walks every
  // widget shown.
  if (input.pointerWentDown()) {
    pressedAt_ = p;
    pressMoved_ = false;
    Hide();
    waiting_ = nullptr;
    pressed_ = input.pointerIsMouse() ? nullptr : const_cast<ButtonTip*>(TipAt(p));
  }
  if (input.pointerHeld()) {
    pressMoved_ = pressMoved_ || (p - pressedAt_).magnitude() > moveTolerance;
    // A click, however slow, is a click: the mouse has its hover.
    Follow(pressMoved_ ? nullptr : pressed_.get());
    // Held long enough to read the tip: the press is no tap.
    if (shown_.get() != nullptr) eventSystem->cancelPress();
    return;
  }
  if (input.pointerWentUp() || input.touchCount() > 0 || !input.pointerIsMouse()) {
    Hide();
    waiting_ = nullptr;
    hoveredAt_.reset();
    return;
  }
  if (!hoveredAt_ || *hoveredAt_ != p) {
    hoveredAt_ = p;
    hovered_ = const_cast<ButtonTip*>(TipAt(p));
  }
  Follow(hovered_.get());
}

void TipShower::Follow(const ButtonTip* under) {
  const double now = runtime().time().time;
  if (under == nullptr) {
    Hide();
    waiting_ = nullptr;
    return;
  }
  if (shown_.get() == under) return;
  if (waiting_.get() != under) {
    Hide();
    waiting_ = const_cast<ButtonTip*>(under);
    since_ = now;
  }
  double waited = now - since_;
  if (waited >= showSeconds) {
    Show(*under);
  } else {
    runtime().wakeWithin(static_cast<float>(showSeconds - waited));
  }
}

void TipShower::Show(const ButtonTip& tip) {
  shown_ = const_cast<ButtonTip*>(&tip);
  waiting_ = nullptr;
  label->text = tip.Text();
  // Above the button, or below it where the screen ends; within the canvas either way. The
  // backing's parent is the canvas, whose units are screen pixels over its scale.
  auto* canvas = backing->transform().parent()->gameObject().getComponent<engine::ui::Canvas>();
  float perPixel = canvas != nullptr ? 1 / std::max(canvas->scaleFactor(), 1e-3f) : 1;
  const engine::Screen& screen = runtime().screen();
  engine::Vec2 room{static_cast<float>(screen.width) * perPixel,
                    static_cast<float>(screen.height) * perPixel};
  engine::ui::Rect button = tip.gameObject().getComponent<engine::ui::RectTransform>()->screenRect();
  engine::Vec2 size{label->widthOf(label->text) + 2 * inset, label->fontSize * 1.4f + 2 * inset};
  size.x = std::min(size.x, room.x);
  engine::Vec2 at{button.center().x * perPixel - size.x / 2, button.max().y * perPixel + 4};
  if (at.y + size.y > room.y) at.y = button.min.y * perPixel - 4 - size.y;
  at.x = std::clamp(at.x, 0.0f, room.x - size.x);
  at.y = std::clamp(at.y, 0.0f, std::max(0.0f, room.y - size.y));
  backing->anchorMin = backing->anchorMax = backing->pivot = {0, 0};
  backing->anchoredPosition = at;
  backing->sizeDelta = size;
  backing->gameObject().setActive(true);
}

void TipShower::Hide() {
  shown_ = nullptr;
  if (backing->gameObject().activeSelf()) backing->gameObject().setActive(false);
}

}  // namespace Program::UI
