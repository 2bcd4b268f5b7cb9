#pragma once

#include "engine/animation/animator.h"
#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "engine/physics/character_controller.h"
#include "preview/controller_player.h"

namespace Program::Render {

// Walks the character where the joystick points, relative to where the camera rig looks, always
// at full speed, turning it to face the way it goes; tells its animation whether and how fast it
// walks.
class MovePlayer : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  engine::CharacterController* characterController = nullptr;
  ControllerPlayer* controllerPlayer = nullptr;
  // Its object is the one turned to face the walking direction.
  engine::Animator* animator = nullptr;
  float maxSpeed = 0;  // world units per second

  // This frame's velocity, world units per second.
  engine::Vec3 Speed() const { return speed; }

 protected:
  void onStart() override;
  void update() override;

 private:
  engine::Vec3 speed;
};

}  // namespace Program::Render
