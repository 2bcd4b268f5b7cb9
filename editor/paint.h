#pragma once

#include "engine/core/component.h"
#include "engine/graphics/camera.h"
#include "engine/physics/layers.h"
#include "engine/ui/event_system.h"

namespace Program::Editor {

class CameraMove;

// All four tools in one plain loop, run after the per-frame updates: while the pointer is held on
// the current model, the selected tool acts on the pixel or region under it. It keeps no history,
// makes no sound and never looks at the UV view.
class Paint : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  CameraMove* moveCamera = nullptr;
  engine::ui::EventSystem* eventSystem = nullptr;
  engine::Camera* camera = nullptr;

 protected:
  void onStart() override;
  void lateUpdate() override;

 private:
  void TasselPaint();
  void FillPaint();
  void TakeColor();
  void Erase();

  engine::LayerMask mask;
};

}  // namespace Program::Editor
