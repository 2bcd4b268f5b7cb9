#pragma once

#include "engine/core/component.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/ui/event_system.h"
#include "program/scene_wiring.h"

namespace Program::Editor {

// On the desktop, a frame round the texel of the model under the mouse, so that the user sees
// where a click will land: a thin mesh on the face of the part under the pointer, just outside it.
// A finger shows none, nor the mouse over a widget or the open flat view.
class ModelTexelMark : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  engine::Camera* camera = nullptr;
  engine::ui::EventSystem* eventSystem = nullptr;
  engine::LayerMask mask;
  engine::TexturePtr colour;  // the frame's picture: one texel of its colour
  float lineWidth = 0;        // of the frame, in texels of the face
  float lift = 0;             // how far it stands off the face, in the part's units

  // The frame's object, shown while the mouse is over the model.
  engine::GameObject* Mark() const { return mark; }

 protected:
  void onStart() override;
  void update() override;

 private:
  void Hide();

  engine::GameObject* mark = nullptr;
  engine::MeshPtr frame;
  struct Framed {
    const engine::Collider* part = nullptr;
    engine::Vec2Int texel;
    int triangle = -1;
    friend bool operator==(const Framed&, const Framed&) = default;
  };
  Framed framed;  // what the frame shows
};

}  // namespace Program::Editor
