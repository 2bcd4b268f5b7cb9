#pragma once

#include <type_traits>

#include "engine/core/object.h"

namespace engine {

class GameObject;
class Transform;
class Scene;
class Runtime;

// A piece of behaviour on an object. The scene calls the hooks below; each runs inside a guard
// that logs an exception and stops only that call.
class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return owner_; }
  Transform& transform() const;
  Scene& scene() const;
  Runtime& runtime() const;

  bool enabled() const { return enabled_; }
  void setEnabled(bool enabled);
  // Enabled and on an object that is active with all its parents.
  bool isActiveAndEnabled() const;

  explicit Component(GameObject& owner);

 protected:
  // Once, when the component first comes to life in a running scene (for a scene being built:
  // after every component of it exists and is wired, before any start). Register here what others
  // look up; look others up in onStart.
  virtual void onCreate() {}
  // Each time the component becomes active and enabled, and when it is created so.
  virtual void onEnable() {}
  // Once, before the first update after creation, when the component is active and enabled.
  virtual void onStart() {}
  // Every frame, after input and the user-interface event system.
  virtual void update() {}
  // Every fixed step, after the per-frame updates; zero or more times a frame.
  virtual void fixedUpdate() {}
  // Every frame, after the fixed steps.
  virtual void lateUpdate() {}
  // Each time the component stops being active and enabled, and before it is destroyed.
  virtual void onDisable() {}
  // Once, when the component is destroyed (deferred to the end of the frame, or with the scene).
  virtual void onDestroy() {}

 private:
  friend class GameObject;
  friend class Scene;

  // The per-frame hooks a kind of component has of its own: the scene calls no other. A hook
  // named through T that is Component's own is one T does not override; one that cannot be named
  // here (an override out of reach) counts as overridden.
  struct FrameHooks {
    bool update = true;
    bool fixedUpdate = true;
    bool lateUpdate = true;
  };
  template <class T>
  static constexpr FrameHooks frameHooksOf() {
    using Hook = void (Component::*)();
    return {.update = !requires { requires std::is_same_v<decltype(&T::update), Hook>; },
            .fixedUpdate = !requires { requires std::is_same_v<decltype(&T::fixedUpdate), Hook>; },
            .lateUpdate = !requires { requires std::is_same_v<decltype(&T::lateUpdate), Hook>; }};
  }

  GameObject& owner_;
  FrameHooks hooks_;
  bool enabled_ = true;
  bool created_ = false;
  bool started_ = false;
  bool live_ = false;  // onEnable ran without a matching onDisable
  bool destroyed_ = false;
};

// A component known to be a T, as a T: a kind of component needs no cast's search.
template <class T>
T* knownAs(Component* component) {
  if constexpr (std::is_base_of_v<Component, T>) {
    return static_cast<T*>(component);
  } else {
    return dynamic_cast<T*>(component);
  }
}

}  // namespace engine
