#include "editor/camera_move.h"

#include <algorithm>

#include "editor/camera_fit.h"
#include "editor/default_camera.h"
#include "editor/edit_model.h"
#include "editor/shown_hit.h"
#include "editor/tool_actions.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "program/scene_wiring.h"

namespace Program::Editor {

namespace {

// A stored start position within 1e-5 of the origin counts as not captured.
bool Captured(engine::Vec2 p) { return p.sqrMagnitude() >= 9.9999994e-11f; }

Model& Current() { return *EditModel::Required().CurrentModel(); }

}  // namespace

void CameraMove::onStart() {
  SceneReferences(*this, "scenes/editor_scene.cpp")
      .Need("eventSystem", eventSystem)
      .Need("camera", camera)
      .Need("cameraPos", cameraPos)
      .Need("viewArea", viewArea)
      .Check();
}

void CameraMove::onEnable() {
  DefaultCamera::ClickButton().add(this, &CameraMove::SetDefaultPosition);
}

void CameraMove::onDisable() {
  DefaultCamera::ClickButton().remove(this, &CameraMove::SetDefaultPosition);
}

bool CameraMove::IsBlock() const {
  return isMove || runtime().input().pointerDownWith(engine::Key::Space);
}

void CameraMove::ZoomSteps(float notches) { Zoom(-notches * speedScale * wheelStepSeconds); }

void CameraMove::update() {
  const engine::Input& input = runtime().input();
  int count = input.touchCount();
  bool spaceSlide = input.pointerDownWith(engine::Key::Space);
  if (!isMove && count >= 1 && !spaceSlide) {
    engine::Ray ray = camera->screenPointToRay(input.touch(0).position);
    // On the model is where a tool would act: a touch on a transparent texel of the outer layer
    // with nothing shown behind it turns the camera.
    bool onModel =
        ShownHit(Edited(), scene(), ray, engine::Layers::mask({"EditModel"})).has_value();
    // A second finger makes a pinch wherever the first landed: zoomed in, the model may fill the
    // screen and leave no empty space to begin on.
    bool secondFinger = count == 2 && input.touch(1).phase == engine::TouchPhase::Began;
    if (!eventSystem->hasSelection() && ((!onModel && input.pointerWentDown()) || secondFinger)) {
      startScrenPos = {};
      startScrenPos2 = {};
      isMove = true;
    }
  }
  if (isMove) {
    controll = count == 1   ? TypeControll::OneTouch
               : count == 2 ? TypeControll::TwoTouch
                            : TypeControll::None;
  }
  if (count == 0 && isMove) {
    isMove = false;
    controll = TypeControll::None;
    startScrenPos = {};
    startScrenPos2 = {};
  }
  TrackMouse();
  // The turn follows the finger in every frame, not only in those with a fixed step: each frame
  // of a drag shows its move. Its gain stays per fixed step, so a drag turns as far as before.
  if (controll == TypeControll::OneTouch && count >= 1)
    TurnOneTouch(runtime().time().fixedDeltaTime);
}

void CameraMove::TrackMouse() {
  const engine::Input& input = runtime().input();
  engine::Vec2 pointer = input.pointerPosition();
  // Asked only when a wheel or a button needs it: the hit test walks every shown widget.
  auto overWidget = [&] { return eventSystem->imageAt(pointer) != nullptr; };
  if (input.wheelSteps() != 0 && !overWidget()) {
    // A notch away from the user brings the camera nearer, as spreading two fingers does.
    ZoomSteps(input.wheelSteps());
  }
  bool held = input.mouseButtonHeld(engine::MouseButton::Right) ||
              input.mouseButtonHeld(engine::MouseButton::Middle) ||
              input.pointerDownWith(engine::Key::Space);
  if (held && !mouseSliding && !overWidget()) {
    mouseSliding = true;
    mouseSlideFrom = pointer;
  }
  if (!held) mouseSliding = false;
}

CameraMove::FarLimitFor CameraMove::WhatFarLimitIsFor() const {
  const engine::Screen& screen = runtime().screen();
  return {&Current(), screen.width, screen.height, viewArea->screenRect(),
          camera->verticalFieldOfView(screen)};
}

float CameraMove::FarLimitOf(const FarLimitFor& what) const {
  CameraFit fit;
  for (const engine::MeshRenderer* renderer : what.model->meshRenderers) {
    auto* filter = renderer->gameObject().getComponent<engine::MeshFilter>();
    if (filter == nullptr || !filter->mesh) continue;
    const engine::Transform& t = renderer->transform();
    for (engine::Vec3 v : filter->mesh->vertices()) fit.points.push_back(t.transformPoint(v));
  }
  fit.pivotRotation = engine::Quat::euler(what.model->GetDefaultRotate());
  fit.screen = runtime().screen();
  fit.verticalFieldOfView = what.verticalFieldOfView;
  fit.area = what.area;
  return std::max(limitScaleMax, fit.Distance());
}

float CameraMove::FarLimit() {
  FarLimitFor now = WhatFarLimitIsFor();
  if (farLimitFor != now) {
    farLimitWorkedOut = FarLimitOf(now);
    farLimitFor = now;
  }
  return farLimitWorkedOut;
}

void CameraMove::FollowFarLimit() {
  float limit = FarLimit();
  float z = camera->transform().localPosition().z;
  bool atLimit = farLimit < 0 ? z >= limitScaleMax : z >= farLimit - 1e-4f;
  if (atLimit || z > limit) camera->transform().setLocalPosition({0, 0, limit});
  farLimit = limit;
}

float CameraMove::NearLimit() const {
  const engine::Vec3 pivot = cameraPos->position();
  const engine::Vec3 towardsCamera = cameraPos->rotation() * engine::Vec3{0, 0, 1};
  float deepest = 0;  // how far towards the camera the model reaches from the pivot
  bool any = false;
  for (const engine::MeshRenderer* renderer : Current().meshRenderers) {
    if (!renderer->gameObject().activeInHierarchy()) continue;
    auto* filter = renderer->gameObject().getComponent<engine::MeshFilter>();
    if (filter == nullptr || !filter->mesh) continue;
    const engine::Mat4 toWorld = renderer->transform().localToWorld();
    for (engine::Vec3 v : filter->mesh->vertices()) {
      float depth = engine::dot(toWorld.transformPoint(v) - pivot, towardsCamera);
      deepest = any ? std::max(deepest, depth) : depth;
      any = true;
    }
  }
  return std::max(limitScaleMin, deepest + nearestSurface);
}

void CameraMove::KeepBeyondNearLimit() {
  float z = camera->transform().localPosition().z;
  float limit = NearLimit();
  if (z < limit) camera->transform().setLocalPosition({0, 0, std::min(limit, FarLimit())});
}

void CameraMove::fixedUpdate() {
  float dt = runtime().time().fixedDeltaTime;
  FollowFarLimit();
  int count = runtime().input().touchCount();
  if (mouseSliding) {
    engine::Vec2 pointer = runtime().input().pointerPosition();
    engine::Vec2 d = pointer - mouseSlideFrom;
    mouseSlideFrom = pointer;
    Slide(d, d, dt);
  }
  // A finger may lift between the frame that chose the gesture and this step; a step that would
  // read a missing touch is skipped.
  if (controll == TypeControll::TwoTouch && count >= 2) MoveTwoTouch(dt);
  HoldOrRestoreTurn();
  KeepBeyondNearLimit();
}

// A model that may not be turned is seen at its own orientation, while the turn the user gave
// the others is kept for when one of them is current again: the skin does not come back from
// the item seen from straight above.
void CameraMove::HoldOrRestoreTurn() {
  if (!Current().IsRotateCamera()) {
    cameraPos->setRotation(engine::Quat::euler(Current().GetDefaultRotate()));
    heldAtDefault = true;
  } else if (heldAtDefault) {
    ApplyRotate();
    heldAtDefault = false;
  }
}

void CameraMove::TurnOneTouch(float dt) {
  engine::Vec2 t0 = runtime().input().touch(0).position;
  if (!Captured(startScrenPos)) startScrenPos = t0;
  engine::Vec2 d = t0 - startScrenPos;
  startScrenPos = t0;
  if (!Current().IsRotateCamera()) return;
  rotate.x = std::clamp(rotate.x + d.y * speedRotate * dt, -90.0f, 90.0f);
  rotate.y = rotate.y + d.x * speedRotate * dt;
  ApplyRotate();
}

void CameraMove::MoveTwoTouch(float dt) {
  const engine::Input& input = runtime().input();
  engine::Vec2 t0 = input.touch(0).position;
  engine::Vec2 t1 = input.touch(1).position;
  if (!Captured(startScrenPos)) startScrenPos = t0;
  if (!Captured(startScrenPos2)) startScrenPos2 = t1;
  engine::Vec2 d0 = t0 - startScrenPos;
  startScrenPos = t0;
  engine::Vec2 d1 = t1 - startScrenPos2;
  startScrenPos2 = t1;
  float b = d1.x * d0.x + d1.y * d0.y;
  if (b > 0.7f) {
    Slide(d0, d1, dt);
  } else if (b < -0.7f) {
    engine::Vec2 s = (t1 - t0).normalized();
    engine::Vec2 m = d0.normalized();
    float sm = engine::dot(s, m);
    if (sm > 0) Zoom(speedScale * dt);
    if (sm < 0) Zoom(-speedScale * dt);
  }
}

// Both fingers moving the same way slide the pivot by their mean movement, unless touch 0 moved
// two pixels or less.
void CameraMove::Slide(engine::Vec2 d0, engine::Vec2 d1, float dt) {
  if (d0.magnitude() <= 2) return;
  engine::Transform& pivot = *cameraPos;
  pivot.setPosition(pivot.position() + pivot.right() * ((d1.x + d0.x) * 0.5f) * speedMove * dt);
  pivot.setPosition(pivot.position() - pivot.up() * ((d1.y + d0.y) * 0.5f) * speedMove * dt);
}

// Moves the camera along the pivot's axis; an x or y offset it had is dropped.
void CameraMove::Zoom(float amount) {
  float z = camera->transform().localPosition().z;
  float farthest = FarLimit();
  camera->transform().setLocalPosition(
      {0, 0, std::clamp(z + amount, std::min(NearLimit(), farthest), farthest)});
}

void CameraMove::ApplyRotate() { cameraPos->setRotation(engine::Quat::euler(rotate)); }

void CameraMove::SetDefaultPosition() {
  rotate = {0, 0, 0};
  isMove = false;
  startScrenPos = {};
  startScrenPos2 = {};
  cameraPos->setRotation(engine::Quat::euler(Current().GetDefaultRotate()));
  cameraPos->setPosition({0, 0, 0});
  camera->transform().setLocalPosition({0, 0, FarLimit()});
  controll = TypeControll::None;
}

}  // namespace Program::Editor
