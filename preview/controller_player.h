#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/math/vector.h"
#include "engine/ui/event_system.h"

namespace Program::Render {

// The preview's touch control: a finger inside the joystick's radius takes the joystick, whose
// deflection (Direct) steers the character; other fingers turn the camera rig, which follows the
// character. Without touches the joystick lets go. On the desktop W A S D or the arrows, held,
// push the knob to the rim the same way.
class ControllerPlayer : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  float speedRotate = 0;  // degrees per pixel of finger travel, times the fixed step in seconds
  engine::Transform* player = nullptr;
  engine::Transform* panel = nullptr;  // the joystick's base; its local origin is the centre
  engine::ui::EventSystem* eventSystem = nullptr;
  float radius = 0;                      // in panel's local units
  engine::Transform* joistic = nullptr;  // the knob, a child of panel
  engine::Transform* cameraPos = nullptr;
  engine::Vec3 rotate;       // the rig's pitch (x, within -90..90), yaw (y) and roll (z), degrees
  engine::Vec3 pivotOffset;  // where the rig sits above the character's position

  // The joystick's deflection in panel's local units; zero while released.
  engine::Vec3 Direct() const { return direct; }
  engine::Transform* DirectCamera() const { return cameraPos; }
  bool IsMove() const { return isMove; }

 protected:
  void onStart() override;
  void update() override;
  void lateUpdate() override;

 private:
  engine::Vec3 PanelPoint(const engine::Touch& touch) const;
  void Steer(engine::Vec3 deflection);
  void Turn(engine::Vec2 fingerTravel);
  // Where the keys held push the knob, in panel's local units; zero with none held.
  engine::Vec3 KeysDeflection() const;

  engine::Vec3 direct;
  bool isMove = false;
};

}  // namespace Program::Render
