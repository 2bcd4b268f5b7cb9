#pragma once

#include <memory>
#include <stdexcept>
#include <string>

namespace Program {

// Where one holder of shared editor state lives while its maker exists. The maker (a component
// of the editor scene) makes it when it is created and drops it when it is destroyed; the code
// that reads it asks for it by type, without knowing the maker. T names its maker for the
// message: static constexpr const char* kMadeBy.
template <class T>
class Holder {
 public:
  static T* Get() { return held_.get(); }

  // The held state; throws when no maker made it, which is a fault of the scene.
  static T& Required() {
    if (held_ == nullptr) {
      throw std::logic_error(std::string("no ") + T::kName + " in this scene: it is made by " +
                             T::kMadeBy);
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
