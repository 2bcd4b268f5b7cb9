#pragma once

#include <array>
#include <vector>

#include "editor/edit_model.h"
#include "engine/core/component.h"
#include "engine/graphics/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Program::UI {

// Shows which model is being painted: the menu button of the current model wears the marked
// face, and the buttons that only act on the skin (its parts and its outer layer) go dim and
// take no taps while the item or the block is current.
class ModelMarks : public engine::Component {
 public:
  using Component::Component;

  struct SkinOnly {
    engine::ui::Button* button;
    engine::GameObject* dimmer;  // shown over the button while it takes no taps
  };

  // Set in the scene.
  std::array<engine::ui::Image*, 3> modelFaces{};  // the skin's, the item's, the block's
  std::vector<SkinOnly> skinOnly;
  engine::Color plainFace;
  engine::Color markedFace;

 protected:
  void onStart() override {
    editModel = Editor::EditModel::Singleton();
    editModel->TakeModel.add(this, &ModelMarks::Show);
    Show();
  }

 private:
  void Show() {
    const Editor::Model* current = editModel->CurrentModel();
    using Editor::ModelKind;
    const std::array<ModelKind, 3> kinds{ModelKind::Skin, ModelKind::Item, ModelKind::Block};
    for (std::size_t i = 0; i < kinds.size(); ++i) {
      modelFaces[i]->color = editModel->ModelOf(kinds[i]) == current ? markedFace : plainFace;
    }
    bool skin = current == editModel->SkinModel();
    for (const SkinOnly& entry : skinOnly) {
      entry.button->interactable = skin;
      entry.dimmer->setActive(!skin);
    }
  }

  Editor::EditModel* editModel = nullptr;
};

}  // namespace Program::UI
