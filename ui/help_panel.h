/*
 * Ties the list of keys to the shared handling of centre panels: Open goes through programUI
 * rather than showing the object itself, and the two callbacks just switch that object on and off.
 */
#pragma once

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "program/center_panel.h"
#include "program/program_ui.h"
#include "program/scene_wiring.h"

namespace Program::UI {

// Lists the keys the program knows; F1 or ? opens it (Program::UI::KeyboardShortcuts).
class HelpPanel : public CenterPanel {
 public:
  using CenterPanel::CenterPanel;

  // Set in the scene.
  engine::GameObject* panel = nullptr;
  engine::ui::Button* back = nullptr;
  ProgramUI* programUI = nullptr;

  void Open() { programUI->OpenCenterPanel(*this); }
  void OpenCallBack() override { panel->setActive(true); }
  void CloseCallBack() override { panel->setActive(false); }

 protected:
  void onStart() override {
    SceneReferences(*this, "scenes/help_panel_ui.cpp")
        .Need("panel", panel)
        .Need("back", back)
        .Need("programUI", programUI)
        .Check();
    // Added after the check, since it uses the back reference that the check covers.
    back->onClick.add([this] { ClosePanel(); });
  }
};

}  // namespace Program::UI
