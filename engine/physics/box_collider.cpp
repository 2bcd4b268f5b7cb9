/*
 * Tests rays against a box that moves with its object, and describes that box in world space for
 * others to push against. The raycast brings the ray into the object's space, where the faces line
 * up with the axes, and builds the hit from the world ray. worldBox() goes the other way and moves
 * the scale into the half extents, leaving unit axes that closestPoint() can project onto.
 */
#include "engine/physics/box_collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine {

namespace {

float component(Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

}  // namespace

std::optional<RaycastHit> BoxCollider::raycast(const Ray& ray, float maxDistance,
                                               const HitFilter& accept) {
  // In the object's space the ray keeps its parameter, so t measures world distance there too.
  Mat4 toLocal = transform().worldToLocal();
  Vec3 origin = toLocal.transformPoint(ray.origin);
  Vec3 direction = toLocal.transformVector(ray.direction);
  Vec3 lo = center - size * 0.5f;
  Vec3 hi = center + size * 0.5f;
  // The ray is inside the box between the latest entry and the earliest exit over the three axes.
  // Starting the exit at maxDistance also rules out boxes too far away. For a unit box at the
  // origin and a ray from z = 5 along -z, the z faces give 4.5 and 5.5, so the hit is at distance
  // 4.5.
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
  if (accept && !accept(hit)) return std::nullopt;
  return hit;
}

OrientedBox BoxCollider::worldBox() const {
  Mat4 toWorld = transform().localToWorld();
  OrientedBox box;
  box.center = toWorld.transformPoint(center);
  const std::array<Vec3, 3> edges{Vec3{1, 0, 0}, Vec3{0, 1, 0}, Vec3{0, 0, 1}};
  std::array<float, 3> half{};
  for (int axis = 0; axis < 3; ++axis) {
    Vec3 along = toWorld.transformVector(edges[axis]);
    float stretch = along.magnitude();
    // An axis scaled to zero has no direction left; the object's own axis stands in and avoids a
    // division by zero, with a half extent of 0.
    box.axes[axis] = stretch > 0 ? along / stretch : edges[axis];
    half[axis] = component(size, axis) * 0.5f * stretch;
  }
  box.halfExtents = {half[0], half[1], half[2]};
  return box;
}

Vec3 OrientedBox::closestPoint(Vec3 p) const {
  Vec3 offset = p - center;
  Vec3 nearest = center;
  for (int axis = 0; axis < 3; ++axis) {
    float reach = component(halfExtents, axis);
    // With a reach of 2, an offset of 5 along the axis is cut to 2, while 1 stays 1; a point
    // inside thus comes back as itself.
    nearest += axes[axis] * std::clamp(dot(offset, axes[axis]), -reach, reach);
  }
  return nearest;
}

}  // namespace engine
