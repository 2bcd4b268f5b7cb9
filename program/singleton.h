#pragma once

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/core/weak.h"
#include "program/scene_wiring.h"

namespace Program {

// The registration that every manager of a scene makes when it is created: the first instance
// registers itself; a second one, while the first still exists, destroys its own object and does
// nothing more. The registration outlives the scene but reads as empty once its instance is gone.
template <class T>
class Singleton {
 public:
  static T* Get() { return instance_.get(); }

  // The registered instance; a scene without one is wired wrong, and the fault names the
  // manager and the builder in scenes/ that should add it.
  static T& Required(std::string_view name, std::string_view builder) {
    if (T* instance = Get()) return *instance;
    MissingManager(name, builder);
  }

  // Returns false when another living instance is registered; this one's object is then destroyed.
  static bool Register(T& self) {
    if (instance_.get() != nullptr && instance_.get() != &self) {
      self.scene().destroy(self.gameObject());
      return false;
    }
    instance_ = &self;
    return true;
  }

  // Clears the registration if it holds this instance. Returns whether it did.
  static bool Unregister(T& self) {
    if (!instance_.refersTo(&self)) return false;
    instance_ = {};
    return true;
  }

 private:
  static inline engine::Weak<T> instance_;
};

}  // namespace Program
