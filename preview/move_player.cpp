#include "preview/move_player.h"

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "preview/view_axes.h"
#include "program/scene_wiring.h"

namespace Program::Render {

namespace {

// Faster than this counts as walking: the character turns and its walk plays.
constexpr float kWalkingSpeed = 0.2f;

engine::Vec3 Level(engine::Vec3 v) { return engine::Vec3{v.x, 0, v.z}.normalized(); }

// Turns about the world's up axis until +z, the way the character faces, points along a level
// direction.
engine::Quat FacingAlong(engine::Vec3 level) {
  float degrees = std::atan2(level.x, level.z) * 180 / std::numbers::pi_v<float>;
  return engine::Quat::angleAxis(degrees, {0, 1, 0});
}

}  // namespace

void MovePlayer::onStart() {
  SceneReferences(*this, "scenes/preview_scene.cpp")
      .Need("characterController", characterController)
      .Need("controllerPlayer", controllerPlayer)
      .Need("animator", animator)
      .Check();
}

void MovePlayer::update() {
  const engine::Transform& rig = *controllerPlayer->DirectCamera();
  engine::Vec3 deflection = controllerPlayer->Direct();
  engine::Vec3 way = Level(ViewForward(rig)) * deflection.y + Level(ViewRight(rig)) * deflection.x;
  speed = way.normalized() * maxSpeed;
  bool walking = speed.magnitude() > kWalkingSpeed;
  if (walking) animator->transform().setRotation(FacingAlong(way.normalized()));
  animator->setBool("Move", walking);
  characterController->move(speed * runtime().time().deltaTime);
  animator->setFloat("Speed", maxSpeed > 0 ? speed.magnitude() / maxSpeed : 0.0f);
}

}  // namespace Program::Render
