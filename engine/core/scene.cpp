/*
 * Owns a scene's objects and moves their components through creation, enabling, start, updates and
 * destruction. Components enter the lists through componentAdded(), and refreshLiveness() compares
 * what each should be with what it is and calls the hooks for the difference. The destroy() calls
 * only mark and queue; flushDestroyed() later retires and frees. Hooks can call back into the
 * scene, so flags are set before a hook runs and several loops walk copies of their lists.
 */
#include "engine/core/scene.h"

#include <algorithm>
#include <cstddef>

#include "engine/core/guard.h"
#include "engine/core/runtime.h"

namespace engine {

Scene::Scene(Runtime& runtime, int buildIndex) : runtime_(runtime), buildIndex_(buildIndex) {}

Scene::~Scene() {
  // Every component ends with the scene: first all are disabled, then all destroyed.
  alive_ = false;
  // With alive_ false, refreshLiveness() returns at once, so nothing added by the hooks below
  // wakes up. The copy keeps the loops valid if a hook does add a component.
  std::vector<Component*> all = components_;
  for (Component* c : all) {
    if (c->live_) {
      c->live_ = false;
      guarded(*c, [c] { c->onDisable(); });
    }
  }
  for (Component* c : all) {
    // onDestroy pairs with onCreate: a component whose object was never active got neither. Each
    // one expires right after its own hook, before the next one's runs.
    if (c->created_) guarded(*c, [c] { c->onDestroy(); });
    c->expire();
  }
  for (auto& object : objects_) object->expire();
  components_.clear();
  updating_.clear();
  fixedUpdating_.clear();
  lateUpdating_.clear();
  ofType_.forget();
  // Children first would not matter: transforms only unlink, they free nothing.
  objects_.clear();
}

GameObject& Scene::createObject(std::string name, Transform* parent) {
  objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
  GameObject& object = *objects_.back();
  // Without keepWorld the new object keeps its default local values, so it starts at the parent's
  // origin.
  if (parent != nullptr) object.transform().setParent(parent, false);
  return object;
}

void Scene::componentAdded(Component& component) {
  components_.push_back(&component);
  if (component.hooks_.update) updating_.push_back(&component);
  if (component.hooks_.fixedUpdate) fixedUpdating_.push_back(&component);
  if (component.hooks_.lateUpdate) lateUpdating_.push_back(&component);
  // The remembered lists by type lack the new component, so they go before its hooks can ask for
  // components.
  ofType_.forget();
  refreshLiveness(component);
}

// Until this runs, components added by the scene's builder get no hooks, so the first onCreate
// already finds every object built. Each component gets its onCreate and onEnable before the next
// one in creation order gets its own.
void Scene::bringToLife() {
  alive_ = true;
  std::vector<Component*> all = components_;
  for (Component* c : all) refreshLiveness(*c);
}

void Scene::objectShown(GameObject& object) {
  if (FrameInputHandler* handler = runtime_.frameInputHandler()) handler->objectShown(object);
}

// Goes down the hierarchy, an object's own components before those of its children. Both lists are
// copied because a hook may add to them.
void Scene::refreshLiveness(GameObject& object) {
  std::vector<Component*> own;
  for (const auto& c : object.components_) own.push_back(c.get());
  for (Component* c : own) refreshLiveness(*c);
  std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) refreshLiveness(child->gameObject());
}

void Scene::refreshLiveness(Component& c) {
  // A destroyed component is left as it is here; its onDisable, if still due, comes from retire().
  if (!alive_ || c.destroyed_) return;
  bool objectActive = c.gameObject().activeInHierarchy();
  if (objectActive && !c.created_) {
    // onCreate needs only an active object, so a component that is itself disabled is created too,
    // but not enabled. The flag goes up first, so a nested call from the hook does not create it
    // again.
    c.created_ = true;
    guarded(c, [&c] { c.onCreate(); });
    if (c.destroyed_) return;
  }
  // enabled_ is read after onCreate, so a component that disables itself there gets no onEnable.
  bool shouldLive = objectActive && c.enabled_;
  if (shouldLive && !c.live_) {
    c.live_ = true;
    if (!c.started_) startsDue_ = true;
    guarded(c, [&c] { c.onEnable(); });
  } else if (!shouldLive && c.live_) {
    c.live_ = false;
    guarded(c, [&c] { c.onDisable(); });
  }
}

void Scene::runStarts() {
  if (!startsDue_) return;
  // Lowered before the hooks, so that a component brought to life by an onStart raises it again
  // for the next call.
  startsDue_ = false;
  std::vector<Component*> all = components_;
  for (Component* c : all) {
    if (c->live_ && !c->started_ && !c->destroyed_) {
      c->started_ = true;
      guarded(*c, [c] { c->onStart(); });
    }
  }
}

template <class Hook>
void Scene::callEachLive(const std::vector<Component*>& having, Hook hook) {
  // Components added by a callback wait for the next pass; none leaves the list before the
  // frame's deferred destroys.
  const std::size_t count = having.size();
  // Goes by index because a hook that adds a component may make the vector reallocate, which would
  // break iterators. Requiring started_ keeps a component enabled in mid-frame from being updated
  // before its onStart.
  for (std::size_t i = 0; i < count; ++i) {
    Component* c = having[i];
    if (c->live_ && c->started_ && !c->destroyed_) guarded(*c, [c, &hook] { hook(*c); });
  }
}

void Scene::runUpdates() {
  callEachLive(updating_, [](Component& c) { c.update(); });
}

void Scene::runFixedUpdates() {
  callEachLive(fixedUpdating_, [](Component& c) { c.fixedUpdate(); });
}

void Scene::runLateUpdates() {
  callEachLive(lateUpdating_, [](Component& c) { c.lateUpdate(); });
}

// Only the top of the destroyed subtree is queued; erase() reaches the rest. A child destroyed
// earlier in the frame is in the queue as well, which flushDestroyed() allows for.
void Scene::destroy(GameObject& object) {
  if (object.destroyPending_) return;
  markDestroyed(object);
  pendingObjects_.push_back(&object);
}

void Scene::markDestroyed(GameObject& object) {
  object.destroyPending_ = true;
  for (const auto& c : object.components_) c->destroyed_ = true;
  for (Transform* child : object.transform().children()) markDestroyed(child->gameObject());
}

void Scene::destroy(Component& component) {
  if (component.destroyed_) return;
  component.destroyed_ = true;
  pendingComponents_.push_back(&component);
}

// Ends a component's life but does not free it; the caller does that afterwards. It must leave the
// scene's lists and the memo first, as they hold plain pointers.
void Scene::retire(Component& c) {
  if (c.live_) {
    c.live_ = false;
    guarded(c, [&c] { c.onDisable(); });
  }
  if (c.created_) guarded(c, [&c] { c.onDestroy(); });
  c.expire();
  std::erase(components_, &c);
  for (auto* having : {&updating_, &fixedUpdating_, &lateUpdating_}) std::erase(*having, &c);
  ofType_.forget();
}

void Scene::erase(GameObject& object) {
  // A copy, because each erased child's transform removes itself from the parent's list as it is
  // destroyed.
  std::vector<Transform*> children = object.transform().children();
  for (Transform* child : children) erase(child->gameObject());
  for (const auto& c : object.components_) retire(*c);
  object.expire();
  std::erase_if(objects_, [&object](const auto& owned) { return owned.get() == &object; });
}

void Scene::flushDestroyed() {
  // onDisable and onDestroy may destroy more. Each round takes the queues away whole, so new
  // requests land in empty ones and are handled by the next round.
  while (!pendingComponents_.empty() || !pendingObjects_.empty()) {
    std::vector<Component*> components = std::exchange(pendingComponents_, {});
    for (Component* c : components) {
      if (c->gameObject().destroyPending_) continue;  // goes with its object below
      retire(*c);
      c->gameObject().eraseComponent(*c);
    }
    std::vector<GameObject*> objects = std::exchange(pendingObjects_, {});
    for (GameObject* object : objects) {
      // A child queued with its parent is already gone when the parent goes first.
      bool stillHere = std::any_of(objects_.begin(), objects_.end(),
                                   [object](const auto& owned) { return owned.get() == object; });
      // The search above compares addresses only, so a pointer whose object is already freed is
      // not followed.
      if (stillHere) erase(*object);
    }
  }
}

// For "A/B/C" it takes a root named A, then its child B, then that one's child C. If the path
// breaks off under one root, the next root of the same name is tried. A path with a slash gets no
// fallback, and null means no match.
GameObject* Scene::find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view first = path.substr(0, slash);
  for (const auto& object : objects_) {
    if (object->destroyPending_ || object->name() != first) continue;
    if (slash == std::string_view::npos) {
      if (object->transform().parent() == nullptr) return object.get();
      continue;
    }
    if (object->transform().parent() != nullptr) continue;
    Transform* at = &object->transform();
    std::string_view rest = path.substr(slash + 1);
    while (at != nullptr && !rest.empty()) {
      auto next = rest.find('/');
      at = at->find(rest.substr(0, next));
      rest = next == std::string_view::npos ? std::string_view{} : rest.substr(next + 1);
    }
    if (at != nullptr) return &at->gameObject();
  }
  // A bare name matches any object of that name, root or not, the first made.
  if (slash == std::string_view::npos) {
    for (const auto& object : objects_) {
      if (!object->destroyPending_ && object->name() == path) return object.get();
    }
  }
  return nullptr;
}

// In creation order, including roots that are marked for destruction but not yet flushed.
std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> found;
  for (const auto& object : objects_) {
    if (object->transform().parent() == nullptr) found.push_back(object.get());
  }
  return found;
}

}  // namespace engine
