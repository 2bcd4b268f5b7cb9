#include "scenes/widgets.h"

#include "engine/physics/layers.h"

namespace scenes {

engine::GameObject& makeRect(engine::Scene& scene, engine::Transform& parent, std::string name,
                             const Place& place) {
  engine::GameObject& object = scene.createObject(std::move(name), &parent);
  object.setLayer(engine::Layers::nameToLayer("UI"));
  auto& rect = object.addComponent<engine::ui::RectTransform>();
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  rect.pivot = place.pivot;
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.size;
  return object;
}

engine::ui::Image& makeImage(engine::Scene& scene, engine::Transform& parent, std::string name,
                             const Place& place, engine::Color color) {
  auto& image = makeRect(scene, parent, std::move(name), place).addComponent<engine::ui::Image>();
  image.color = color;
  return image;
}

engine::GameObject& makeModalBlocker(engine::Scene& scene, engine::Transform& parent) {
  engine::ui::Image& veil = makeImage(scene, parent, "Blocker", Place::fill(), {0, 0, 0, 0.45f});
  veil.gameObject().addComponent<engine::ui::Selectable>();
  return veil.gameObject();
}

engine::ui::Button& makeButton(engine::Scene& scene, engine::Transform& parent, std::string name,
                               const Place& place, engine::Color color) {
  engine::ui::Image& face = makeImage(scene, parent, std::move(name), place, color);
  return face.gameObject().addComponent<engine::ui::Button>();
}

}  // namespace scenes
