#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"

namespace Program::UI {

// A side panel that folds open and shut with a pair of buttons.
class PanelProgram : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  bool isStart = false;
  bool isHideOpen = false;
  engine::GameObject* panel = nullptr;
  engine::ui::Button* open = nullptr;
  engine::ui::Button* close = nullptr;

  void OpenButton() {
    if (isOpen) return;
    isOpen = true;
    Apply();
  }
  void CloseButton() {
    if (!isOpen) return;
    isOpen = false;
    Apply();
  }
  bool IsOpen() const { return isOpen; }

 protected:
  void onStart() override {
    isOpen = isStart;
    Apply();
    open->onClick.add([this] { OpenButton(); });
    close->onClick.add([this] { CloseButton(); });
  }

 private:
  void Apply() {
    panel->setActive(isOpen);
    if (isHideOpen) open->gameObject().setActive(!isOpen);
  }

  bool isOpen = false;
};

}  // namespace Program::UI
