#pragma once

#include "engine/math/vector.h"

namespace engine {

// A rotation. Products compose right to left: (a * b) rotates by b first, then by a.
struct Quat {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  static Quat identity() { return {}; }
  static Quat angleAxis(float degrees, Vec3 axis);
  // Euler angles in degrees, applied as z about the world z axis, then x about the world x axis,
  // then y about the world y axis (roll, pitch, yaw with y up).
  static Quat euler(Vec3 degrees);

  friend Quat operator*(Quat a, Quat b);
  friend Vec3 operator*(Quat q, Vec3 v);
  Quat inverse() const { return {-x, -y, -z, w}; }
};

}  // namespace engine
