#pragma once

#include "editor/skin_layout.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "options/edit_text.h"
#include "program/center_panel.h"
#include "program/program_ui.h"
#include "program/storage_message.h"

namespace Program::UI {

// Asks before giving the current model a fresh texture; for the skin, which arms its starter
// character has: yes starts it classic, the slim button slim.
class NewFilePanel : public CenterPanel {
 public:
  using CenterPanel::CenterPanel;

  // What the panel says and shows for the skin, or for the item and the block.
  struct Asking {
    Message question;
    engine::TexturePtr yesIcon;
    Message yes;
  };

  // Set in the scene.
  engine::GameObject* panel = nullptr;
  engine::ui::Button* back = nullptr;
  engine::ui::Button* yes = nullptr;
  engine::ui::Button* slim = nullptr;  // shown for the skin only
  EditText* question = nullptr;
  engine::ui::Image* yesIcon = nullptr;
  EditText* yesCaption = nullptr;
  Asking forSkin;
  Asking forOthers;
  ProgramUI* programUI = nullptr;

  void OpenCallBack() override;
  void CloseCallBack() override;

 protected:
  void onStart() override;

 private:
  void SetButton();
  void CreateNew(Editor::SkinArms arms);
};

}  // namespace Program::UI
