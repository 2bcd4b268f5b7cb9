#pragma once

#include "engine/core/component.h"
#include "engine/math/matrix.h"
#include "engine/math/vector.h"

namespace engine {

struct Ray {
  Vec3 origin;
  Vec3 direction;  // unit length
};

struct Screen;

// A perspective camera that looks down its object's local -z axis with +y up.
class Camera : public Component {
 public:
  using Component::Component;

  float fieldOfView = 60;  // vertical, degrees
  // At least this much is seen across (degrees; 0 for no limit): on a tall screen the vertical
  // field widens, so that a portrait screen shows as much of the scene's width as a landscape one.
  float minHorizontalFieldOfView = 0;
  float nearClip = 0.3f;
  float farClip = 1000;
  Vec4 background{0.16f, 0.17f, 0.2f, 1};

  Mat4 viewMatrix() const;
  Mat4 projectionMatrix(const Screen& screen) const;
  // The vertical field of view that the screen's shape gives, degrees.
  float verticalFieldOfView(const Screen& screen) const;
  // A ray from the camera through a screen point (pixels, origin bottom-left, y up).
  Ray screenPointToRay(Vec2 screenPoint) const;
  // The screen point (pixels) of a world point; z is the distance in front of the camera.
  Vec3 worldToScreenPoint(Vec3 world) const;
};

}  // namespace engine
