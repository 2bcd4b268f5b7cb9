#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"

namespace engine {

namespace {

// Each step moves at most this share of the radius, so the capsule's axis never reaches into a
// box however thin: it is pushed out while its surface is still only partly in.
constexpr float kStepShareOfRadius = 0.5f;
// Rounds of pushing out per step; more than one frees a capsule wedged in a corner of two boxes.
constexpr int kPushRounds = 4;
// Alternating projections between the capsule's axis and a box converge within a few rounds.
constexpr int kClosestPointRounds = 6;

Vec3 closestOnSegment(Vec3 a, Vec3 b, Vec3 p) {
  Vec3 ab = b - a;
  float length2 = ab.sqrMagnitude();
  if (length2 <= 0) return a;
  return a + ab * std::clamp(dot(p - a, ab) / length2, 0.0f, 1.0f);
}

bool isPartOf(const Transform& object, const Transform& root) {
  for (const Transform* t = &object; t != nullptr; t = t->parent()) {
    if (t == &root) return true;
  }
  return false;
}

}  // namespace

std::vector<OrientedBox> CharacterController::boxesInReach(Vec3 motion) const {
  // A sphere around the capsule's whole way: boxes beyond it cannot be touched by this move.
  Vec3 middle = transform().position() + center + motion * 0.5f;
  float reach = motion.magnitude() * 0.5f + std::max(height * 0.5f, radius);
  std::vector<OrientedBox> boxes;
  for (const BoxCollider* collider : scene().componentsOfType<BoxCollider>()) {
    if (!collider->isActiveAndEnabled() || !collideWith.contains(collider->gameObject().layer()) ||
        isPartOf(collider->transform(), transform())) {
      continue;
    }
    OrientedBox box = collider->worldBox();
    if ((box.center - middle).magnitude() < reach + box.boundingRadius()) boxes.push_back(box);
  }
  return boxes;
}

void CharacterController::move(Vec3 motion) {
  std::vector<OrientedBox> boxes = boxesInReach(motion);
  float stepLength = std::max(radius * kStepShareOfRadius, 1e-4f);
  int steps = std::max(1, static_cast<int>(std::ceil(motion.magnitude() / stepLength)));
  for (int i = 0; i < steps; ++i) {
    transform().setPosition(transform().position() + motion / static_cast<float>(steps));
    pushOut(boxes);
  }
}

void CharacterController::pushOut(const std::vector<OrientedBox>& boxes) {
  float halfAxis = std::max(0.0f, height * 0.5f - radius);
  for (int round = 0; round < kPushRounds; ++round) {
    bool pushed = false;
    for (const OrientedBox& box : boxes) {
      Vec3 middle = transform().position() + center;
      Vec3 a = middle - Vec3{0, halfAxis, 0};
      Vec3 b = middle + Vec3{0, halfAxis, 0};
      Vec3 onAxis = middle;
      Vec3 onBox = box.closestPoint(onAxis);
      for (int k = 0; k < kClosestPointRounds; ++k) {
        onAxis = closestOnSegment(a, b, onBox);
        onBox = box.closestPoint(onAxis);
      }
      Vec3 away = onAxis - onBox;
      float distance = away.magnitude();
      if (distance <= 0 || distance >= radius) continue;
      transform().setPosition(transform().position() + away * ((radius - distance) / distance));
      pushed = true;
    }
    if (!pushed) return;
  }
}

}  // namespace engine
