/*
 * Finds the widget under the primary pointer and carries a press through to its release. Hit tests
 * use the rectangles left by the last layout, so the canvases must have been laid out for the
 * present screen first. A press climbs from the topmost image to the nearest selectable above it,
 * which pressed_ remembers for the frames that follow; a long enough drag may pass it on to a
 * scroll view.
 */
#include "engine/ui/event_system.h"

#include <algorithm>
#include <optional>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/list_layout.h"
#include "engine/ui/scroll_view.h"

namespace engine::ui {

namespace {

struct Candidate {
  Image* image;
  std::optional<Rect> clip;  // the masks around it, where they take presses
};

// No clip yet means the rectangle itself. Rectangles that don't meet give a size of zero, not a
// negative one: x from 0 to 100 against 150 to 200 leaves a width of max(0, 100 - 150) = 0.
std::optional<Rect> intersect(const std::optional<Rect>& clip, const Rect& r) {
  if (!clip) return r;
  Vec2 lo{std::max(clip->min.x, r.min.x), std::max(clip->min.y, r.min.y)};
  Vec2 hi{std::min(clip->max().x, r.max().x), std::min(clip->max().y, r.max().y)};
  return Rect{lo, {std::max(0.0f, hi.x - lo.x), std::max(0.0f, hi.y - lo.y)}};
}

// Depth-first in drawing order: later entries are drawn over earlier ones.
void collectImages(Transform& at, std::optional<Rect> clip, std::vector<Candidate>& out) {
  GameObject& object = at.gameObject();
  if (!object.activeSelf()) return;
  for (const auto& c : object.components()) {
    if (auto* image = dynamic_cast<Image*>(c.get()); image && image->enabled())
      out.push_back({image, clip});
  }
  // Narrowed only after the object's own images are collected, so a mask clips what is below it
  // but not the image it sits on.
  if (object.getComponent<Mask>() != nullptr) {
    if (auto* rect = object.getComponent<RectTransform>())
      clip = intersect(clip, rect->screenRect());
  }
  for (Transform* child : at.children()) collectImages(*child, clip, out);
}

std::vector<Canvas*> canvasesInOrder(const Scene& scene) {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : scene.componentsOfType<Canvas>()) {
    if (canvas->isActiveAndEnabled()) canvases.push_back(canvas);
  }
  // Stable, so canvases of equal order keep the scene's sequence and hit tests don't flip between
  // them.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

}  // namespace

void EventSystem::onEnable() {
  runtime().setFrameInputHandler(this);
  forgetLayout();  // frames may have passed unseen while it was off
}

// Another handler may have been set since; only our own registration is taken back.
void EventSystem::onDisable() {
  if (runtime().frameInputHandler() == this) runtime().setFrameInputHandler(nullptr);
}

void EventSystem::layoutCanvases() {
  const Screen& screen = runtime().screen();
  for (Canvas* canvas : canvasesInOrder(scene())) canvas->layout(screen);
  laidOutFor_ = screen;
}

// Every active canvas is asked; one that the object isn't below returns without laying anything
// out.
void EventSystem::objectShown(GameObject& object) {
  for (Canvas* canvas : canvasesInOrder(scene())) canvas->layoutShown(object.transform());
}

Image* EventSystem::imageAt(Vec2 p) const {
  std::vector<Canvas*> canvases = canvasesInOrder(scene());
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    std::vector<Candidate> images;
    collectImages((*canvas)->transform(), std::nullopt, images);
    for (auto it = images.rbegin(); it != images.rend(); ++it) {
      Image* image = it->image;
      RectTransform* rt = image->rectTransform();
      if (!image->raycastTarget || rt == nullptr || !rt->screenRect().contains(p)) continue;
      if (it->clip && !it->clip->contains(p)) continue;
      return image;
    }
  }
  return nullptr;
}

// An image without a selectable on it or above it gives null, and so still blocks the widgets it
// covers.
Selectable* EventSystem::selectableAt(Vec2 p) const {
  Image* image = imageAt(p);
  for (Transform* t = image ? &image->transform() : nullptr; t != nullptr; t = t->parent()) {
    if (auto* selectable = t->gameObject().getComponent<Selectable>();
        selectable != nullptr && selectable->isActiveAndEnabled()) {
      return selectable;
    }
  }
  return nullptr;
}

// The nearest active scroll view above takes over. With none, pressed_ stays as it was and the
// press can still end as a click.
void EventSystem::handOverToScrolling(Selectable& pressed) {
  for (Transform* t = pressed.transform().parent(); t != nullptr; t = t->parent()) {
    auto* scroll = t->gameObject().getComponent<ScrollView>();
    if (scroll != nullptr && scroll->isActiveAndEnabled()) {
      // The button lets go without a click; the scroll view takes the press from where it began.
      pressed_ = scroll;
      scroll->pointerDown(pressedAt_);
      return;
    }
  }
}

void EventSystem::handleFrameInput() {
  // The pointer meets the widgets where the last frame showed them, unless the screen changed
  // since, or nothing has been shown yet.
  if (laidOutFor_ != runtime().screen()) layoutCanvases();
  const Input& input = runtime().input();
  Vec2 p = input.pointerPosition();
  if (input.pointerWentDown()) {
    Selectable* target = selectableAt(p);
    selected_ = target ? &target->gameObject() : nullptr;
    pressed_ = target;
    pressedAt_ = p;
    if (target != nullptr && target->interactable) target->pointerDown(p);
  } else if (input.pointerHeld()) {
    Selectable* target = pressed_.get();
    // With a threshold of 12, a move of (9, 9) is about 12.7 pixels and scrolls; exactly 12 does
    // not.
    if (target != nullptr && !target->takesDrags() &&
        (p - pressedAt_).magnitude() > dragThreshold) {
      handOverToScrolling(*target);
      target = pressed_.get();
    }
    if (target != nullptr && target->interactable) target->pointerDrag(p);
  }
  // Not an else branch: a tap that goes down and up within one frame needs both halves handled.
  // The lift counts as inside only if the pressed widget is still the topmost hit there.
  if (input.pointerWentUp()) {
    if (Selectable* target = pressed_.get()) target->pointerUp(p, selectableAt(p) == target);
    pressed_ = nullptr;
  }
}

}  // namespace engine::ui
