/*
 * Works out whether an object is active from its own flag and its ancestors', and tells the scene
 * when that flag flips or a component is added.
 */
#include "engine/core/game_object.h"

#include "engine/core/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name)
    : Object(std::move(name)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

bool GameObject::activeInHierarchy() const {
  for (const Transform* t = &transform_; t != nullptr; t = t->parent()) {
    if (!t->gameObject().activeSelf_) return false;
  }
  return true;
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  // activeSelf_ is already updated, so the walk counts it; under an inactive parent the object is
  // not reported as shown.
  if (active && activeInHierarchy()) scene_.objectShown(*this);
  scene_.refreshLiveness(*this);
}

void GameObject::componentAdded(Component& component) { scene_.componentAdded(component); }

void GameObject::eraseComponent(const Component& component) {
  std::erase_if(components_, [&component](const auto& owned) { return owned.get() == &component; });
  // The memo may still point at the component just freed.
  firstOfType_.forget();
}

}  // namespace engine
