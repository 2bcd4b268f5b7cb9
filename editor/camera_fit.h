#pragma once

#include <vector>

#include "engine/core/runtime.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"
#include "engine/ui/rect_transform.h"

namespace Program::Editor {

// How far the orbit camera must stand from its pivot, on the pivot's axis, for a model to fit a
// rectangle of the screen.
struct CameraFit {
  // The model's points in world space; the pivot stands at the world origin.
  std::vector<engine::Vec3> points;
  // The pivot's orientation (the model's default).
  engine::Quat pivotRotation;
  float verticalFieldOfView = 40;  // degrees
  engine::Screen screen;
  // The part of the screen (pixels) that the model must keep inside; the pivot projects to the
  // screen's centre, so what counts is the largest rectangle centred there that the area holds.
  engine::ui::Rect area;

  // The least distance at which every point is in front of the camera and projects into the area.
  float Distance() const;
};

}  // namespace Program::Editor
