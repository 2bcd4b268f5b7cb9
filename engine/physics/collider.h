#pragma once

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

class Collider : public Component {
 public:
  using Component::Component;
  // The nearest hit of a world-space ray within maxDistance, if any.
  virtual std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance) = 0;
};

// Collides with the triangles of a mesh, in the object's space; the layer is the object's layer.
class MeshCollider : public Collider {
 public:
  using Collider::Collider;
  MeshPtr sharedMesh;
  std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance) override;
};

constexpr float kInfinity = std::numeric_limits<float>::max();

// The nearest hit among the active colliders of the scene whose object's layer is in the mask.
std::optional<RaycastHit> raycast(const Scene& scene, const Ray& ray, float maxDistance,
                                  LayerMask mask);

}  // namespace engine
