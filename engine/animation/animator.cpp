/*
 * Stores named parameters and, in the late update, hands the animator itself to its animation set,
 * which reads them back through the getters.
 */
#include "engine/animation/animator.h"

#include "engine/core/runtime.h"

namespace engine {

void Animator::setFloat(std::string_view name, float value) {
  floats_.insert_or_assign(std::string(name), value);
}

float Animator::getFloat(std::string_view name) const {
  // The map's transparent comparison finds a string_view without building a string.
  auto it = floats_.find(name);
  return it == floats_.end() ? 0.0f : it->second;
}

void Animator::setBool(std::string_view name, bool value) {
  bools_.insert_or_assign(std::string(name), value);
}

bool Animator::getBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

void Animator::lateUpdate() {
  if (animation) animation->evaluate(*this, runtime().time().deltaTime);
}

}  // namespace engine
