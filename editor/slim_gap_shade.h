#pragma once

#include <vector>

#include "editor/skin.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "program/scene_wiring.h"

namespace Program::Editor {

// In the skin's flat view, shades the texels that slim arms leave out while the skin has slim
// arms: no tool writes there, and a file keeps them clear.
class SlimGapShade : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  Skin* skin = nullptr;
  std::vector<engine::GameObject*> shades;  // one over each of SlimArmGaps()

 protected:
  void onStart() override {
    SceneReferences(*this, "scenes/uv_views_ui.cpp")
        .Need("skin", skin)
        .Need("shades", shades)
        .Check();
    // Both live as long as the scene.
    skin->ArmsChanged.add(*this, [this] { Show(); });
    Show();
  }

 private:
  void Show() {
    for (engine::GameObject* shade : shades) shade->setActive(skin->Arms() == SkinArms::Slim);
  }
};

}  // namespace Program::Editor
