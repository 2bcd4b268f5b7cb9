#include "engine/physics/box_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

namespace {

float component(Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

std::optional<RaycastHit> BoxCollider::raycast(const Ray& ray, float maxDistance) {
  // In the object's space the ray keeps its parameter, so t measures world distance there too.
  Mat4 toLocal = transform().worldToLocal();
  Vec3 origin = toLocal.transformPoint(ray.origin);
  Vec3 direction = toLocal.transformVector(ray.direction);
  Vec3 lo = center - size * 0.5f;
  Vec3 hi = center + size * 0.5f;
  float enter = -kInfinity;
  float leave = maxDistance;
  for (int axis = 0; axis < 3; ++axis) {
    float o = component(origin, axis);
    float d = component(direction, axis);
    float a = component(lo, axis);
    float b = component(hi, axis);
    if (std::abs(d) < 1e-12f) {
      if (o < a || o > b) return std::nullopt;  // parallel to this pair of faces, and outside them
      continue;
    }
    float t0 = (a - o) / d;
    float t1 = (b - o) / d;
    if (t0 > t1) std::swap(t0, t1);
    enter = std::max(enter, t0);
    leave = std::min(leave, t1);
    if (enter > leave) return std::nullopt;
  }
  if (enter < 0) return std::nullopt;  // the ray starts inside the box, or the box lies behind it
  RaycastHit hit;
  hit.point = ray.origin + ray.direction * enter;
  hit.distance = enter;
  hit.collider = this;
  return hit;
}

Vec3 BoxCollider::closestPoint(Vec3 world) const {
  // Clamping along the box's own axes is exact for a box that is turned and scaled along them.
  Vec3 local = transform().inverseTransformPoint(world);
  Vec3 lo = center - size * 0.5f;
  Vec3 hi = center + size * 0.5f;
  Vec3 clamped{std::clamp(local.x, lo.x, hi.x), std::clamp(local.y, lo.y, hi.y),
               std::clamp(local.z, lo.z, hi.z)};
  return transform().transformPoint(clamped);
}

}  // namespace engine
