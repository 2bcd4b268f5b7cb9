/*
 * Replaces the current model's texture with a fresh one once the user confirms. The menu's NewFile
 * event opens the panel through programUI, OpenCallBack fits the wording and the slim button to
 * the model current at that moment, and both confirming buttons run CreateNew before they close
 * the panel.
 */
#include "files/new_file_panel.h"

#include "editor/edit_model.h"
#include "editor/open_files.h"
#include "engine/core/game_object.h"
#include "program/menu_panel.h"
#include "program/scene_wiring.h"

namespace Program::UI {

void NewFilePanel::onStart() {
  // Checked before any handler is added, since the lines below dereference these pointers.
  SceneReferences(*this, "scenes/file_panels_ui.cpp")
      .Need("panel", panel)
      .Need("back", back)
      .Need("yes", yes)
      .Need("slim", slim)
      .Need("question", question)
      .Need("yesIcon", yesIcon)
      .Need("yesCaption", yesCaption)
      .Need("forSkin", forSkin.yesIcon)
      .Need("forOthers", forOthers.yesIcon)
      .Need("programUI", programUI)
      .Check();
  yes->onClick.add([this] {
    CreateNew(Editor::SkinArms::Classic);
    ClosePanel();
  });
  slim->onClick.add([this] {
    CreateNew(Editor::SkinArms::Slim);
    ClosePanel();
  });
  back->onClick.add([this] { ClosePanel(); });
  MenuPanel::Required().NewFile.add(this, &NewFilePanel::SetButton);
}

void NewFilePanel::SetButton() { programUI->OpenCenterPanel(*this); }

void NewFilePanel::OpenCallBack() {
  const Editor::EditModel& models = Editor::EditModel::Required();
  bool skin = models.CurrentModel() == models.SkinModel();
  const Asking& asking = skin ? forSkin : forOthers;
  question->SetParams(asking.question.russian, asking.question.english);
  yesIcon->sprite = engine::ui::Sprite::whole(asking.yesIcon);
  yesCaption->SetParams(asking.yes.russian, asking.yes.english);
  slim->gameObject().setActive(skin);
  // Shown last, once the texts and the slim button fit the model.
  panel->setActive(true);
}

void NewFilePanel::CloseCallBack() { panel->setActive(false); }

// The arms matter for the skin alone: the yes button passes Classic for the other models too, and
// their branch drops it.
void NewFilePanel::CreateNew(Editor::SkinArms arms) {
  Editor::EditModel& models = Editor::EditModel::Required();
  if (models.CurrentModel() == models.SkinModel()) {
    models.skinModel->CreateNewTexture(arms);
  } else {
    models.CurrentModel()->CreateNewTexture();
  }
  // A fresh picture is no file's.
  Editor::OpenFiles::Kept().Forget(models.CurrentKind());
}

}  // namespace Program::UI
