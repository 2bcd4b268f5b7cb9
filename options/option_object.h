#pragma once

#include "engine/core/component.h"
#include "engine/serialization/nrbf.h"

namespace Program::Option {

// A value that carries its own type tag: a setting's value as the options file holds it. Asking it
// for another type than it holds throws, which is what a stored value of the wrong type meets.
using Boxed = engine::nrbf::Value;

// A setting kept in the options file.
class OptionObject : public engine::Component {
 public:
  using Component::Component;

  // The setting's current value.
  virtual Boxed GetOption() const = 0;
  // Applies a stored value of the setting's type; throws for a value of another type.
  virtual void SetOption(const Boxed& option) = 0;
};

}  // namespace Program::Option
