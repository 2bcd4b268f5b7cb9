/*
 * Wires a yes-or-back question to the menu's NewFile event: yes gives the current model a new
 * texture and then closes the panel, while back closes it and leaves the texture alone.
 */
#include "files/new_file_panel.h"

#include "editor/edit_model.h"
#include "engine/core/game_object.h"
#include "program/menu_panel.h"
#include "program/scene_wiring.h"

namespace Program::UI {

void NewFilePanel::onStart() {
  SceneReferences(*this, "scenes/file_panels_ui.cpp")
      .Need("panel", panel)
      .Need("back", back)
      .Need("yes", yes)
      .Need("programUI", programUI)
      .Check();
  yes->onClick.add([this] {
    CreateNew();
    ClosePanel();
  });
  back->onClick.add([this] { ClosePanel(); });
  MenuPanel::Required().NewFile.add(this, &NewFilePanel::SetButton);
}

// Opening goes through programUI; OpenCallBack by itself only switches the panel object on.
void NewFilePanel::SetButton() { programUI->OpenCenterPanel(*this); }

void NewFilePanel::OpenCallBack() { panel->setActive(true); }

void NewFilePanel::CloseCallBack() { panel->setActive(false); }

void NewFilePanel::CreateNew() { Editor::EditModel::Required().CurrentModel()->CreateNewTexture(); }

}  // namespace Program::UI
