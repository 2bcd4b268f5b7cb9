#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "program/center_panel.h"
#include "program/scene_wiring.h"

namespace Program::UI {

// The see-through veil behind the centre panels: shown while one of them is open, it takes every
// press that lands on it, so that the model, the camera and the bars beneath stay still. The tool
// column, the colour slots and undo and redo lie above it and stay in reach.
class ModalVeil : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  std::vector<CenterPanel*> panels;
  engine::GameObject* veil = nullptr;

 protected:
  void onStart() override {
    SceneReferences(*this, "scenes/editor_scene.cpp")
        .Need("panels", panels)
        .Need("veil", veil)
        .Check();
    // The panels are the scene's and end with it, as this does.
    for (CenterPanel* panel : panels) panel->EditOpen.add(this, &ModalVeil::Show);
    Show();
  }

 private:
  void Show() {
    bool open = false;
    for (const CenterPanel* panel : panels) open = open || panel->IsOpen();
    if (veil->activeSelf() != open) veil->setActive(open);
  }
};

}  // namespace Program::UI
