#pragma once

#include "editor/block.h"
#include "editor/item.h"
#include "editor/model_kind.h"
#include "editor/skin.h"
#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Program::Editor {

// The editor's model manager: holds the skin, the item and the block, makes one of them current
// and switches when the editor menu asks. Undo and redo reach the current model through it.
class EditModel : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  Skin* skinModel = nullptr;
  Item* itemModel = nullptr;
  Block* blockModel = nullptr;

  static EditModel* Singleton();
  // The registered one; a scene without it is wired wrong.
  static EditModel& Required();
  Model* CurrentModel() const { return currentModel; }
  Model* SkinModel() const { return skinModel; }
  Model* ItemModel() const { return itemModel; }
  Model* BlockModel() const { return blockModel; }
  Model* ModelOf(ModelKind kind) const;
  // Which of the three the current model is.
  ModelKind CurrentKind() const;
  // Raised after a model became the current one, also when it already was.
  engine::Event<> TakeModel;

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void TakeSkin();
  void TakeItem();
  void TakeBlock();
  void Undo();
  void Redo();

  Model* currentModel = nullptr;
};

}  // namespace Program::Editor
