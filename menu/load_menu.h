#pragma once

#include "engine/core/component.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "program/scene_index.h"
#include "program/scene_wiring.h"

namespace Program::UI {

// The editor's way back to the main menu.
class LoadMenu : public engine::Component {
 public:
  using Component::Component;

  engine::ui::Button* loadMenu = nullptr;  // set in the scene

 protected:
  void onStart() override {
    SceneReferences(*this, "scenes/editor_panels.cpp").Need("loadMenu", loadMenu).Check();
    loadMenu->onClick.add([this] { runtime().loadScene(kMainMenuScene); });
  }
};

}  // namespace Program::UI
