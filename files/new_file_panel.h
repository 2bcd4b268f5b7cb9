#pragma once

#include "engine/ui/button.h"
#include "program/center_panel.h"
#include "program/program_ui.h"

namespace Program::UI {

// Asks before giving the current model a fresh texture.
class NewFilePanel : public CenterPanel {
 public:
  using CenterPanel::CenterPanel;

  // Set in the scene.
  engine::GameObject* panel = nullptr;
  engine::ui::Button* back = nullptr;
  engine::ui::Button* yes = nullptr;
  ProgramUI* programUI = nullptr;

  void OpenCallBack() override;
  void CloseCallBack() override;

 protected:
  void onStart() override;

 private:
  void SetButton();
  void CreateNew();
};

}  // namespace Program::UI
