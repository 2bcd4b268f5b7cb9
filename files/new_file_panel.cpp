#include "files/new_file_panel.h"

#include "editor/edit_model.h"
#include "engine/core/game_object.h"
#include "program/menu_panel.h"

namespace Program::UI {

void NewFilePanel::onStart() {
  yes->onClick.add([this] {
    CreateNew();
    ClosePanel();
  });
  back->onClick.add([this] { ClosePanel(); });
  MenuPanel::Singleton()->NewFile.add(this, &NewFilePanel::SetButton);
}

void NewFilePanel::SetButton() { programUI->OpenCenterPanel(*this); }

void NewFilePanel::OpenCallBack() { panel->setActive(true); }

void NewFilePanel::CloseCallBack() { panel->setActive(false); }

void NewFilePanel::CreateNew() {
  Editor::EditModel::Singleton()->CurrentModel()->CreateNewTexture();
}

}  // namespace Program::UI
