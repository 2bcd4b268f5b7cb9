#include "editor/camera_fit.h"

#include <algorithm>
#include <cmath>

namespace Program::Editor {

namespace {
constexpr float kRadiansPerDegree = 3.14159265f / 180;
// However little of the screen the area leaves around its centre, the model keeps some of it.
constexpr float kLeastShare = 0.05f;
}  // namespace

float CameraFit::Distance() const {
  float width = static_cast<float>(std::max(1, screen.width));
  float height = static_cast<float>(std::max(1, screen.height));
  engine::Vec2 centre{width / 2, height / 2};
  // The share of the half-screen, each way, that the area holds around the centre.
  float shareX = std::min(centre.x - area.min.x, area.max().x - centre.x) / centre.x;
  float shareY = std::min(centre.y - area.min.y, area.max().y - centre.y) / centre.y;
  float tanV = std::tan(verticalFieldOfView / 2 * kRadiansPerDegree);
  float tanH = tanV * width / height;
  float reachX = tanH * std::max(shareX, kLeastShare);
  float reachY = tanV * std::max(shareY, kLeastShare);
  engine::Quat toPivot = pivotRotation.inverse();
  float distance = 0;
  for (engine::Vec3 world : points) {
    // In the pivot's frame the camera stands on +z and looks towards -z.
    engine::Vec3 p = toPivot * world;
    distance = std::max({distance, p.z + std::abs(p.x) / reachX, p.z + std::abs(p.y) / reachY});
  }
  return distance;
}

}  // namespace Program::Editor
