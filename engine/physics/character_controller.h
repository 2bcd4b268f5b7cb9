#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"

namespace engine {

// A standing capsule that moves by a vector and stays out of the scene's box colliders: a move
// that runs into a box stops at its surface and slides along it. It has no gravity and goes only
// where it is moved. The capsule stays upright, whatever its object's orientation, and is not
// scaled with it.
class CharacterController : public Component {
 public:
  using Component::Component;

  Vec3 center{0, 1, 0};  // the capsule's middle, from the object's position, in world units
  float radius = 0.5f;
  float height = 2;  // from end to end; never less than two radii
  LayerMask collideWith = LayerMask::all();

  // Moves the object by the motion (world units), pushed out of every active box collider on a
  // layer of collideWith that the capsule would overlap. A capsule whose axis already lies inside
  // a box is not freed from it.
  void move(Vec3 motion);

 private:
  std::vector<OrientedBox> boxesInReach(Vec3 motion) const;
  void pushOut(const std::vector<OrientedBox>& boxes);
};

}  // namespace engine
