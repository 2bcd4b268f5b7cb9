/*
 * Switches editing among the skin, item and block models and sends each undo or redo to the
 * current one. Creation registers the object and checks its scene references; start makes the skin
 * current, then subscribes to the menu and the history buttons. A switch sets currentModel first
 * and raises TakeModel last, so listeners find the new model current and the other two already
 * disabled.
 */
#include "editor/edit_model.h"

#include "program/history_button.h"
#include "program/holder.h"
#include "program/menu_panel.h"
#include "program/scene_wiring.h"
#include "program/singleton.h"

namespace Program::Editor {

using Registration = Program::Singleton<EditModel>;

EditModel* EditModel::Singleton() { return Registration::Get(); }

EditModel& EditModel::Required() {
  return Registration::Required("EditModel", "scenes/editor_scene.cpp");
}

void EditModel::onCreate() {
  if (!Registration::Register(*this)) return;
  SceneReferences(*this, "scenes/editor_scene.cpp")
      .Need("skinModel", skinModel)
      .Need("itemModel", itemModel)
      .Need("blockModel", blockModel)
      .Check();
}

void EditModel::onDestroy() { Registration::Unregister(*this); }

void EditModel::onStart() {
  // A listener that subscribes to TakeModel after this call misses the first raise and has to read
  // CurrentModel itself.
  TakeSkin();
  UI::MenuPanel& menu = UI::MenuPanel::Required();
  menu.EditBlock.add(this, &EditModel::TakeBlock);
  menu.EditItem.add(this, &EditModel::TakeItem);
  menu.EditPlayer.add(this, &EditModel::TakeSkin);
  // Undo and redo step the history of the model being edited only: a hidden model's strokes are
  // never undone unseen.
  HistoryButton& history = Holder<HistoryButton>::Required();
  history.HistoryBack.add(this, &EditModel::Undo);
  history.HistoryNext.add(this, &EditModel::Redo);
}

Model* EditModel::ModelOf(ModelKind kind) const {
  switch (kind) {
    case ModelKind::Skin:
      return skinModel;
    case ModelKind::Item:
      return itemModel;
    case ModelKind::Block:
      return blockModel;
  }
  return nullptr;
}

ModelKind EditModel::CurrentKind() const {
  for (ModelKind kind : kModelKinds) {
    if (ModelOf(kind) == currentModel) return kind;
  }
  // Reached while currentModel is still null, before onStart: the answer is then the kind that
  // onStart makes current.
  return ModelKind::Skin;
}

void EditModel::TakeSkin() {
  currentModel = skinModel;
  skinModel->ActiveEditor();
  blockModel->DisableEditor();
  itemModel->DisableEditor();
  TakeModel.raise();
}

void EditModel::TakeItem() {
  currentModel = itemModel;
  itemModel->ActiveEditor();
  blockModel->DisableEditor();
  skinModel->DisableEditor();
  TakeModel.raise();
}

void EditModel::TakeBlock() {
  currentModel = blockModel;
  blockModel->ActiveEditor();
  skinModel->DisableEditor();
  itemModel->DisableEditor();
  TakeModel.raise();
}

// currentModel is not null here, because onStart calls TakeSkin before it adds this handler.
void EditModel::Undo() { currentModel->BreakStory(); }

void EditModel::Redo() { currentModel->NextStory(); }

}  // namespace Program::Editor
