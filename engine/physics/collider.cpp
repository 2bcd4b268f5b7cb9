#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace engine {

namespace {
// Rounding can put a ray through the edge two triangles share just outside both; this much slack
// in the barycentric tests lets one of them take it instead of the face behind.
constexpr float kEdgeSlack = 1e-5f;

Vec2 clampToCorners(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  return {std::clamp(p.x, std::min({a.x, b.x, c.x}), std::max({a.x, b.x, c.x})),
          std::clamp(p.y, std::min({a.y, b.y, c.y}), std::max({a.y, b.y, c.y}))};
}
}  // namespace

std::optional<RaycastHit> MeshCollider::raycast(const Ray& ray, float maxDistance,
                                                const HitFilter& accept) {
  if (!sharedMesh) return std::nullopt;
  // In the object's space the ray keeps its parameter: a point at t is the same point in both.
  Mat4 toLocal = transform().worldToLocal();
  Vec3 origin = toLocal.transformPoint(ray.origin);
  Vec3 direction = toLocal.transformVector(ray.direction);
  const auto& vertices = sharedMesh->vertices();
  const auto& uv = sharedMesh->uv();
  const auto& triangles = sharedMesh->triangles();
  std::optional<RaycastHit> best;
  float bestT = maxDistance;
  for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
    Vec3 a = vertices[triangles[i]];
    Vec3 b = vertices[triangles[i + 1]];
    Vec3 c = vertices[triangles[i + 2]];
    Vec3 ab = b - a;
    Vec3 ac = c - a;
    Vec3 p = cross(direction, ac);
    float det = dot(ab, p);
    if (std::abs(det) < 1e-12f) continue;  // parallel, or a degenerate triangle
    float inv = 1.0f / det;
    Vec3 s = origin - a;
    float u = dot(s, p) * inv;
    if (u < -kEdgeSlack || u > 1 + kEdgeSlack) continue;
    Vec3 q = cross(s, ab);
    float v = dot(direction, q) * inv;
    if (v < -kEdgeSlack || u + v > 1 + kEdgeSlack) continue;
    float t = dot(ac, q) * inv;
    if (t < 0 || t > bestT) continue;
    Vec2 ta = uv[triangles[i]];
    Vec2 tb = uv[triangles[i + 1]];
    Vec2 tc = uv[triangles[i + 2]];
    RaycastHit hit;
    hit.point = ray.origin + ray.direction * t;
    hit.distance = t;
    // Rounding, or the slack above, can carry the blend of the corners a hair outside them at an
    // edge, and a texel taken from there would belong to the face beside this one in the texture.
    hit.textureCoord = clampToCorners(ta * (1 - u - v) + tb * u + tc * v, ta, tb, tc);
    hit.triangleIndex = static_cast<int>(i / 3);
    hit.collider = this;
    if (accept && !accept(hit)) continue;
    bestT = t;
    best = hit;
  }
  return best;
}

std::optional<RaycastHit> raycast(const Scene& scene, const Ray& ray, float maxDistance,
                                  LayerMask mask, const HitFilter& accept) {
  std::optional<RaycastHit> best;
  for (Collider* collider : scene.componentsOfType<Collider>()) {
    if (!collider->isActiveAndEnabled() || !mask.contains(collider->gameObject().layer())) continue;
    float limit = best ? best->distance : maxDistance;
    if (auto hit = collider->raycast(ray, limit, accept)) best = hit;
  }
  return best;
}

}  // namespace engine
