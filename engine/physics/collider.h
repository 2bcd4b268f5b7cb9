#pragma once

#include <functional>
#include <limits>
#include <optional>

#include "engine/core/component.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh.h"
#include "engine/math/vector.h"
#include "engine/physics/layers.h"

namespace engine {

class Collider;

struct RaycastHit {
  Vec3 point;
  float distance = 0;
  Vec2 textureCoord;       // interpolated from the hit triangle's vertices, never outside them
  int triangleIndex = -1;  // index of the triangle in the mesh's triangle list
  Collider* collider = nullptr;
};

// Which hits a ray may stop at; an empty filter takes every hit. A ray goes on through the hits
// it refuses, to what lies behind them.
using HitFilter = std::function<bool(const RaycastHit&)>;

class Collider : public Component {
 public:
  using Component::Component;
  // The nearest hit of a world-space ray within maxDistance that the filter takes, if any.
  virtual std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance,
                                            const HitFilter& accept) = 0;
  std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance) {
    return raycast(ray, maxDistance, HitFilter{});
  }
};

// Collides with the triangles of a mesh, in the object's space; the layer is the object's layer.
class MeshCollider : public Collider {
 public:
  using Collider::Collider;
  MeshPtr sharedMesh;
  using Collider::raycast;
  std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance,
                                    const HitFilter& accept) override;
};

constexpr float kInfinity = std::numeric_limits<float>::max();

// The nearest hit among the active colliders of the scene whose object's layer is in the mask,
// of those the filter takes.
std::optional<RaycastHit> raycast(const Scene& scene, const Ray& ray, float maxDistance,
                                  LayerMask mask, const HitFilter& accept = {});

}  // namespace engine
