#pragma once

#include <memory>
#include <string>

#include "program/scene_wiring.h"

namespace Program {

// Where one holder of shared editor state lives while its maker exists. The maker (a component
// of the editor scene) makes it when it is created and drops it when it is destroyed; the code
// that reads it asks for it by type, without knowing the maker. T names its maker for the
// message: static constexpr const char* kMadeBy.
template <class T>
class Holder {
 public:
  static T* Get() { return held_.get(); }

  // The held state; a scene whose maker did not make it is wired wrong.
  static T& Required() {
    if (held_ == nullptr) {
      WiringFault(std::string("this scene has no ") + T::kName + ": it is made by " + T::kMadeBy);
    }
    return *held_;
  }

  static T& Make() {
    held_ = std::make_unique<T>();
    return *held_;
  }
  static void Drop() { held_.reset(); }

 private:
  static inline std::unique_ptr<T> held_;
};

}  // namespace Program
