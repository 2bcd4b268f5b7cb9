/*
 * Reaches a component's transform, scene and runtime through its owner, and hands each real change
 * of the enabled flag to the scene, which decides whether onEnable or onDisable follows.
 */
#include "engine/core/component.h"

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

Component::Component(GameObject& owner) : Object(owner.name()), owner_(owner) {}

Transform& Component::transform() const { return owner_.transform(); }
Scene& Component::scene() const { return owner_.scene(); }
Runtime& Component::runtime() const { return owner_.scene().runtime(); }

void Component::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  owner_.scene().refreshLiveness(*this);
}

bool Component::isActiveAndEnabled() const {
  return enabled_ && !destroyed_ && owner_.activeInHierarchy();
}

}  // namespace engine
