#pragma once

#include <array>
#include <optional>

#include "engine/physics/collider.h"

namespace engine {

// A box as it lies in the world: its centre, its three edge directions (unit length) and half its
// length along each.
struct OrientedBox {
  Vec3 center;
  std::array<Vec3, 3> axes;
  Vec3 halfExtents;

  // The point of the box nearest to a point: the point itself when it lies inside.
  Vec3 closestPoint(Vec3 p) const;
  // No point of the box is farther than this from its centre.
  float boundingRadius() const { return halfExtents.magnitude(); }
};

// A box in the object's space, centred on `center` with edges `size` long; it moves, turns and
// scales with its object. Rays from outside hit its faces (the texture coordinate of a hit is
// (0, 0) and its triangle index -1); a ray that starts inside does not hit it. Character
// controllers stay out of it.
class BoxCollider : public Collider {
 public:
  using Collider::Collider;

  Vec3 center;
  Vec3 size{1, 1, 1};

  using Collider::raycast;
  // A hit the filter refuses leaves the box unhit: from outside, a ray meets a box's faces once.
  std::optional<RaycastHit> raycast(const Ray& ray, float maxDistance,
                                    const HitFilter& accept) override;
  // Where the box lies now; scaled along its own axes, it stays a box.
  OrientedBox worldBox() const;
};

}  // namespace engine
