#pragma once

#include "engine/core/component.h"
#include "engine/ui/event_system.h"

namespace Program::UI {

// Desktop keys: Ctrl+Z undoes, Ctrl+Y or Ctrl+Shift+Z redoes, and B, E, I and F select the
// brush, the eraser, the eyedropper and the fill; M switches mirror painting. No key is a shortcut
// while a text field is being typed into.
class KeyboardShortcuts : public engine::Component {
 public:
  using Component::Component;

  engine::ui::EventSystem* eventSystem = nullptr;  // set in the scene

 protected:
  void onStart() override;
  void update() override;

 private:
  bool Typing() const;
};

}  // namespace Program::UI
