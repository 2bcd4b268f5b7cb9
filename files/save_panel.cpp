#include "files/save_panel.h"

#include "editor/edit_model.h"
#include "engine/core/game_object.h"
#include "ui/menu_panel.h"

namespace Program::UI {

void SavePanel::onStart() {
  MenuPanel::Singleton()->SaveFile.add(this, &SavePanel::SaveFile);
  back->onClick.add([this] { ClosePanel(); });
  save->onClick.add([this] { Save(); });
  text->text = FileSystem::Directory();
}

void SavePanel::SaveFile() { programUI->OpenCenterPanel(*this); }

void SavePanel::OpenCallBack() {
  panel->setActive(true);
  LoadList();
}

void SavePanel::CloseCallBack() { panel->setActive(false); }

void SavePanel::Save() {
  FileSystem::SaveFile(*Editor::EditModel::Singleton()->CurrentModel()->GetTexture(), inputField->text());
  LoadList();
}

void SavePanel::LoadList() { rows.Rebuild(FileSystem::LoadFiles(), *content, rowTemplate); }

}  // namespace Program::UI
