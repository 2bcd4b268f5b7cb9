#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/component.h"
#include "engine/graphics/camera.h"
#include "engine/math/vector.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"

namespace Program::Editor {

class Model;

enum class TypeControll : std::int32_t { None = 0, OneTouch = 1, TwoTouch = 2 };

// The orbit camera: one finger turns the pivot, two fingers dragged the same way slide it, two
// fingers pinched or spread move the camera in and out; on the desktop a right or middle drag, or
// a drag begun with Space held, slides. A gesture begins on empty screen space or with a second
// finger (a Space drag on the model too); while it lasts the painting tools stay idle.
class CameraMove : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  float speedRotate = 0;
  float speedMove = 0;
  float speedScale = 0;
  float limitScaleMin = 0;
  float limitScaleMax = 0;
  // However near the camera comes, every point of the current model stays at least this far in
  // front of it, so that nothing being painted is cut by the near plane.
  float nearestSurface = 0;
  engine::ui::EventSystem* eventSystem = nullptr;
  engine::Camera* camera = nullptr;
  engine::Transform* cameraPos = nullptr;
  // Desktop: how many seconds of pinching one notch of the mouse wheel is worth.
  float wheelStepSeconds = 0;
  // The part of the screen the model is seen in, between the bars and the side panels. Where
  // limitScaleMax would leave the current model cut off there (the item and the block on an
  // upright phone), the camera's farthest distance, and its distance after a reset, is the one at
  // which the whole model fits.
  const engine::ui::RectTransform* viewArea = nullptr;

  // A gesture runs, or a drag that Space held turned into a slide: the tools stay idle.
  bool IsBlock() const;
  // Zooms as that many notches of the wheel (the + and - keys).
  void ZoomSteps(float notches);
  void SetDefaultPosition();
  // The farthest the camera goes from the pivot for the current model on this screen. Worked out
  // from the model's corners again only when the current model, the screen, the view area or the
  // field of view changed.
  float FarLimit();
  // The nearest the camera comes to the pivot as the model lies now: the model's nearest point
  // nearestSurface in front of it, and never nearer than limitScaleMin.
  float NearLimit() const;

  // The turn the user gave; while a model that may not be turned is current it is kept, unused.
  engine::Vec3 Rotate() const { return rotate; }
  TypeControll Controll() const { return controll; }

 protected:
  void onStart() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;
  void fixedUpdate() override;

 private:
  void TurnOneTouch(float dt);
  void MoveTwoTouch(float dt);
  void Slide(engine::Vec2 d0, engine::Vec2 d1, float dt);
  void Zoom(float amount);
  void TrackMouse();
  void ApplyRotate();
  void HoldOrRestoreTurn();
  // Keeps a camera that stood at the far limit there when the limit moves (another model, the
  // screen turned), and one beyond a new limit at it.
  void FollowFarLimit();
  // Moves the camera back where a turn or another model brought a point too near it.
  void KeepBeyondNearLimit();

  engine::Vec3 rotate;
  engine::Vec2 startScrenPos;
  engine::Vec2 startScrenPos2;
  bool isMove = false;
  bool heldAtDefault = false;  // the pivot shows the current model's own orientation, not rotate
  TypeControll controll = TypeControll::None;

  // A drag with the right or middle mouse button slides as two fingers do.
  bool mouseSliding = false;
  engine::Vec2 mouseSlideFrom;

  float farLimit = -1;  // the limit the last fixed step followed; below 0 before the first

  // What the far limit depends on; the models' meshes keep their places in the editor.
  struct FarLimitFor {
    const Model* model = nullptr;
    int screenWidth = 0;
    int screenHeight = 0;
    engine::ui::Rect area;
    float verticalFieldOfView = 0;
    friend bool operator==(const FarLimitFor&, const FarLimitFor&) = default;
  };
  FarLimitFor WhatFarLimitIsFor() const;
  float FarLimitOf(const FarLimitFor& what) const;
  std::optional<FarLimitFor> farLimitFor;  // what farLimitWorkedOut was worked out for
  float farLimitWorkedOut = 0;
};

}  // namespace Program::Editor
