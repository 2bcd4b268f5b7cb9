#pragma once

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/transform.h"
#include "engine/core/type_memo.h"

namespace engine {

class Scene;

// An object of a scene: a name, an active flag, a layer, a transform and its components.
// The scene owns every object; objects own their components.
class GameObject : public Object {
 public:
  GameObject(Scene& scene, std::string name);
  ~GameObject() override;

  Scene& scene() const { return scene_; }
  Transform& transform() { return transform_; }
  const Transform& transform() const { return transform_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const;
  // Switching an object off disables the components of it and of its children.
  void setActive(bool active);

  int layer() const { return layer_; }
  void setLayer(int layer) { layer_ = layer; }

  // Components take the object as their first constructor argument.
  template <class T, class... Args>
  T& addComponent(Args&&... args) {
    auto component = std::make_unique<T>(*this, std::forward<Args>(args)...);
    T& added = *component;
    added.hooks_ = Component::frameHooksOf<T>();
    components_.push_back(std::move(component));
    firstOfType_.forget();
    componentAdded(added);
    return added;
  }

  // The first component that is a T, or null.
  template <class T>
  T* getComponent() const {
    Component* found = firstOfType_.of<T>([this]() -> Component* {
      for (const auto& component : components_) {
        if (dynamic_cast<T*>(component.get()) != nullptr) return component.get();
      }
      return nullptr;
    });
    return found != nullptr ? knownAs<T>(found) : nullptr;
  }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Whether destroy() was called on it; it stays in place until the end of the frame.
  bool destroyPending() const { return destroyPending_; }

 private:
  friend class Scene;
  void componentAdded(Component& component);
  // Frees the component (the scene has retired it).
  void eraseComponent(const Component& component);

  Scene& scene_;
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  TypeMemo<Component*> firstOfType_;
  bool activeSelf_ = true;
  bool destroyPending_ = false;
  int layer_ = 0;
};

}  // namespace engine
