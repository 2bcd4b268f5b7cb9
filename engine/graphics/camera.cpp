/*
 * Maps between world space and pixels by combining the owner's transform with a projection shaped
 * by the screen. Both matrices are rebuilt at each call, so changed fields take effect at once.
 * The two point conversions use the same pair, one inverted and one forward.
 */
#include "engine/graphics/camera.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"

namespace engine {

Mat4 Camera::viewMatrix() const {
  Transform& t = transform();
  // Unit scale keeps the object's own scale from distorting the view.
  return Mat4::trs(t.position(), t.rotation(), {1, 1, 1}).inverse();
}

namespace {

constexpr float kDegreesPerRadian = 180 / std::numbers::pi_v<float>;

float aspectOf(const Screen& screen) {
  return screen.height > 0 ? static_cast<float>(screen.width) / screen.height : 1.0f;
}

}  // namespace

float Camera::verticalFieldOfView(const Screen& screen) const {
  // With a minimum of 60 degrees and aspect 0.5, tan(30) / 0.5 is 1.155, which gives about 98
  // degrees; at aspect 2 it gives about 32, so a fieldOfView of 60 wins.
  float widest =
      2 * std::atan(std::tan(minHorizontalFieldOfView / 2 / kDegreesPerRadian) / aspectOf(screen));
  return std::max(fieldOfView, widest * kDegreesPerRadian);
}

Mat4 Camera::projectionMatrix(const Screen& screen) const {
  return Mat4::perspective(verticalFieldOfView(screen), aspectOf(screen), nearClip, farClip);
}

Ray Camera::screenPointToRay(Vec2 p) const {
  const Screen& screen = runtime().screen();
  Mat4 inverse = (projectionMatrix(screen) * viewMatrix()).inverse();
  float ndcX = 2.0f * p.x / screen.width - 1.0f;
  float ndcY = 2.0f * p.y / screen.height - 1.0f;
  // The ray starts at the near end of the view volume, not at the camera's position.
  Vec3 nearPoint = inverse.transformPoint({ndcX, ndcY, -1});
  Vec3 farPoint = inverse.transformPoint({ndcX, ndcY, 1});
  return {nearPoint, (farPoint - nearPoint).normalized()};
}

Vec3 Camera::worldToScreenPoint(Vec3 world) const {
  const Screen& screen = runtime().screen();
  Vec3 view = viewMatrix().transformPoint(world);
  Vec4 clip = projectionMatrix(screen).transform({view.x, view.y, view.z, 1});
  float ndcX = clip.x / clip.w;
  float ndcY = clip.y / clip.w;
  return {(ndcX + 1) * 0.5f * screen.width, (ndcY + 1) * 0.5f * screen.height, -view.z};
}

}  // namespace engine
