#pragma once

#include <string>

#include "engine/core/component.h"
#include "options/controller_laguage.h"

namespace Program::UI {

// A button's name in both languages, shown as a tip after a hover or on a long press.
class ButtonTip : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  std::string russian;
  std::string english;

  const std::string& Text() const { return ControllerLaguage::isActive() ? english : russian; }
};

}  // namespace Program::UI
