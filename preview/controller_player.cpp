/*
 * Turns touches and held keys into a joystick deflection and a camera rotation. update decides
 * which finger steers and which turns the view, and lateUpdate applies the rotation and position
 * to the camera rig. isMove remembers between frames that a finger took the joystick.
 */
#include "preview/controller_player.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "preview/view_axes.h"
#include "program/scene_wiring.h"

namespace Program::Render {

namespace {
constexpr float kPitchLimit = 90;
}  // namespace

engine::Vec3 ControllerPlayer::PanelPoint(const engine::Touch& touch) const {
  return panel->inverseTransformPoint({touch.position.x, touch.position.y, 0});
}

void ControllerPlayer::Steer(engine::Vec3 deflection) {
  // The reported deflection and the knob change together, so the character goes where the knob
  // shows.
  direct = deflection;
  joistic->setLocalPosition(deflection);
  // The canvas lays the knob out again every frame: it keeps the place given here.
  if (auto* rect = joistic->gameObject().getComponent<engine::ui::RectTransform>())
    rect->adoptLocalPosition();
}

void ControllerPlayer::Turn(engine::Vec2 fingerTravel) {
  // Finger travel is already a per-frame distance, so the gain uses the fixed step rather than the
  // frame time: a speedRotate of 10 and a step of 0.02 give 0.2 degrees a pixel.
  float gain = speedRotate * runtime().time().fixedDeltaTime;
  rotate.x = std::clamp(rotate.x - fingerTravel.y * gain, -kPitchLimit, kPitchLimit);
  rotate.y += fingerTravel.x * gain;
}

void ControllerPlayer::onStart() {
  SceneReferences(*this, "scenes/preview_scene.cpp")
      .Need("player", player)
      .Need("panel", panel)
      .Need("eventSystem", eventSystem)
      .Need("joistic", joistic)
      .Need("cameraPos", cameraPos)
      .Check();
}

void ControllerPlayer::update() {
  const engine::Input& input = runtime().input();
  int count = input.touchCount();
  bool held = false;
  if (count >= 1 && count <= 2 && !eventSystem->hasSelection()) {
    for (int i = 0; i < count; ++i) {
      const engine::Touch& touch = input.touch(i);
      engine::Vec3 p = PanelPoint(touch);
      if (p.magnitude() < radius) {
        isMove = true;
        Steer(p);
        held = true;
      } else if (isMove && count == 1) {
        // The finger that holds the joystick slid out of it: it still steers, below.
      } else {
        Turn(touch.deltaPosition);
      }
    }
  } else if (count == 0) {
    // Cleared with no touches alone; a third finger or a UI selection leaves the joystick held.
    isMove = false;
  }
  if (held) return;
  if (isMove) {
    // Steering on beyond the rim: the knob stays on it, in the finger's direction.
    engine::Vec3 p = PanelPoint(input.touch(0));
    // Touch 0 exists here, because isMove was cleared above if there were none. With a radius of
    // 50, a finger at (60, 80) puts the knob at (30, 40).
    Steer(p.magnitude() > radius ? p.normalized() * radius : p);
  } else {
    Steer(KeysDeflection());
  }
}

engine::Vec3 ControllerPlayer::KeysDeflection() const {
  using engine::Key;
  const engine::Input& input = runtime().input();
  auto held = [&](Key a, Key b) { return input.keyHeld(a) || input.keyHeld(b) ? 1.0f : 0.0f; };
  // Opposite keys cancel out, and normalizing keeps a diagonal such as W with D no longer than a
  // single key's push.
  engine::Vec3 way{held(Key::D, Key::Right) - held(Key::A, Key::Left),
                   held(Key::W, Key::Up) - held(Key::S, Key::Down), 0};
  return way.magnitude() > 0 ? way.normalized() * radius : engine::Vec3{};
}

void ControllerPlayer::lateUpdate() {
  cameraPos->setLocalRotation(ViewRotation(rotate));
  // Done after update, where the character moves, so the rig follows this frame's position.
  cameraPos->setPosition(player->position() + pivotOffset);
}

}  // namespace Program::Render
