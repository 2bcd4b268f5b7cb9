#pragma once

#include <string>

#include "engine/core/weak.h"

namespace engine {

// Base of everything that lives in a scene: a name, and a token for weak "still exists" handles.
class Object : public Watchable {
 public:
  const std::string& name() const { return name_; }
  void setName(std::string name) { name_ = std::move(name); }
  // The class of the object, with its namespaces ("engine::Camera").
  std::string typeName() const;
  // "name (Type)", the text the log shows for an object.
  std::string describe() const { return name_ + " (" + typeName() + ")"; }

 protected:
  explicit Object(std::string name) : name_(std::move(name)) {}

 private:
  std::string name_;
};

}  // namespace engine
