#include "engine/ui/event_system.h"

#include <algorithm>

#include "engine/core/scene.h"
#include "engine/ui/canvas.h"

namespace engine::ui {

namespace {

// Depth-first in drawing order: later entries are drawn over earlier ones.
void collectImages(Transform& at, std::vector<Image*>& out) {
  if (!at.gameObject().activeSelf()) return;
  for (const auto& c : at.gameObject().components()) {
    if (auto* image = dynamic_cast<Image*>(c.get()); image && image->enabled()) out.push_back(image);
  }
  for (Transform* child : at.children()) collectImages(*child, out);
}

std::vector<Canvas*> canvasesInOrder(const Scene& scene) {
  std::vector<Canvas*> canvases;
  for (Canvas* canvas : scene.componentsOfType<Canvas>()) {
    if (canvas->isActiveAndEnabled()) canvases.push_back(canvas);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](Canvas* a, Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return canvases;
}

}  // namespace

void EventSystem::onEnable() { runtime().setFrameInputHandler(this); }

void EventSystem::onDisable() {
  if (runtime().frameInputHandler() == this) runtime().setFrameInputHandler(nullptr);
}

void EventSystem::layoutCanvases() const {
  const Screen& screen = runtime().screen();
  for (Canvas* canvas : canvasesInOrder(scene())) canvas->layout(screen.width, screen.height);
}

Image* EventSystem::imageAt(Vec2 p) const {
  std::vector<Canvas*> canvases = canvasesInOrder(scene());
  for (auto canvas = canvases.rbegin(); canvas != canvases.rend(); ++canvas) {
    std::vector<Image*> images;
    collectImages((*canvas)->transform(), images);
    for (auto it = images.rbegin(); it != images.rend(); ++it) {
      Image* image = *it;
      RectTransform* rt = image->rectTransform();
      if (image->raycastTarget && rt != nullptr && rt->screenRect().contains(p)) return image;
    }
  }
  return nullptr;
}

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

void EventSystem::handleFrameInput() {
  layoutCanvases();
  const Input& input = runtime().input();
  Vec2 p = input.pointerPosition();
  if (input.pointerWentDown()) {
    Selectable* target = selectableAt(p);
    selected_ = target ? &target->gameObject() : nullptr;
    pressed_ = target;
    if (target != nullptr && target->interactable) target->pointerDown(p);
  } else if (input.pointerHeld()) {
    if (Selectable* target = pressed_.get(); target != nullptr && target->interactable) {
      target->pointerDrag(p);
    }
  }
  if (input.pointerWentUp()) {
    if (Selectable* target = pressed_.get()) target->pointerUp(p, selectableAt(p) == target);
    pressed_ = nullptr;
  }
}

}  // namespace engine::ui
