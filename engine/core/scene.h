#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/type_memo.h"

namespace engine {

class Runtime;

// The objects of one loaded scene and the calls of their components' lifecycle.
class Scene {
 public:
  Scene(Runtime& runtime, int buildIndex);
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  Runtime& runtime() const { return runtime_; }
  int buildIndex() const { return buildIndex_; }

  GameObject& createObject(std::string name, Transform* parent = nullptr);

  // Destruction is deferred to the end of the frame: until then the object stays, but its
  // components get no more calls except onDisable and onDestroy.
  void destroy(GameObject& object);
  void destroy(Component& component);

  // An object by name, or by a path of names joined by '/' from a root object. Finds inactive
  // objects too.
  GameObject* find(std::string_view path) const;
  std::vector<GameObject*> roots() const;
  const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

  // The components that are Ts and not destroyed, in creation order.
  template <class T>
  std::vector<T*> componentsOfType() const {
    const std::vector<Component*>& ofType = ofType_.of<T>([this] {
      std::vector<Component*> typed;
      for (Component* component : components_) {
        if (dynamic_cast<T*>(component) != nullptr) typed.push_back(component);
      }
      return typed;
    });
    std::vector<T*> found;
    found.reserve(ofType.size());
    for (Component* component : ofType) {
      if (!component->destroyed_) found.push_back(knownAs<T>(component));
    }
    return found;
  }

  // Called by the runtime, in the frame's order.
  void bringToLife();
  void runStarts();
  void runUpdates();
  void runFixedUpdates();
  void runLateUpdates();
  void flushDestroyed();

  // Called when an object or component changes its active or enabled state.
  void objectShown(GameObject& object);
  void refreshLiveness(GameObject& object);
  void refreshLiveness(Component& component);
  void componentAdded(Component& component);

 private:
  // The hook of every live component of those whose kind has it.
  template <class Hook>
  void callEachLive(const std::vector<Component*>& having, Hook hook);
  void markDestroyed(GameObject& object);
  void retire(Component& component);
  void erase(GameObject& object);

  Runtime& runtime_;
  int buildIndex_;
  bool alive_ = false;
  bool startsDue_ = false;  // a component came to life that has not started yet
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Component*> components_;  // in creation order
  // Those whose kind has an update, a fixed step or a late update of its own, in creation order.
  std::vector<Component*> updating_;
  std::vector<Component*> fixedUpdating_;
  std::vector<Component*> lateUpdating_;
  TypeMemo<std::vector<Component*>> ofType_;  // of components_
  std::vector<GameObject*> pendingObjects_;
  std::vector<Component*> pendingComponents_;
};

}  // namespace engine
