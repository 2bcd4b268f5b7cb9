#pragma once

#include <array>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"

namespace Program {

// A fault of a scene's builder, never of the user: a reference that should have been set in the
// scene, or a manager the scene should hold, is missing.
class WiringError : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

// Reports a wiring fault. Debug builds stop at once with the message on standard error, so the
// fault is seen where it is made; other builds throw it, and the hook that found it is logged
// and stops.
[[noreturn]] void WiringFault(const std::string& message);

// The references a component needs from its scene, checked once as it starts. A missing one
// fails with a message naming the component, the fields and the scene builder to fix; the
// component is switched off first, so that it never runs unwired.
//
//   SceneReferences(*this, "scenes/preview_scene.cpp").Need("button", button).Check();
class SceneReferences {
 public:
  SceneReferences(engine::Component& component, std::string_view builder)
      : owner(component), sceneBuilder(builder) {}

  template <class T>
  SceneReferences& Need(std::string_view field, const T* value) {
    return Need(field, value != nullptr);
  }
  template <class T>
  SceneReferences& Need(std::string_view field, const std::shared_ptr<T>& value) {
    return Need(field, value != nullptr);
  }
  template <class R, class... Args>
  SceneReferences& Need(std::string_view field, const std::function<R(Args...)>& value) {
    return Need(field, static_cast<bool>(value));
  }
  // A list is set when it has entries and none of them is missing.
  template <class T>
  SceneReferences& Need(std::string_view field, const std::vector<T*>& values) {
    bool whole = !values.empty();
    for (const T* value : values) whole = whole && value != nullptr;
    return Need(field, whole);
  }
  template <class T, std::size_t N>
  SceneReferences& Need(std::string_view field, const std::array<T*, N>& values) {
    bool whole = true;
    for (const T* value : values) whole = whole && value != nullptr;
    return Need(field, whole);
  }
  SceneReferences& Need(std::string_view field, bool set);

  void Check() const;

 private:
  engine::Component& owner;
  std::string sceneBuilder;
  std::vector<std::string> missing;
};

// The message of a lookup that found no manager: names it and the builder that should add it.
[[noreturn]] void MissingManager(std::string_view name, std::string_view builder);

}  // namespace Program
