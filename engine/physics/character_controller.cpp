#include "engine/physics/character_controller.h"

#include <algorithm>
#include <cmath>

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

void CharacterController::move(Vec3 motion) {
  float stepLength = std::max(radius * kStepShareOfRadius, 1e-4f);
  int steps = std::max(1, static_cast<int>(std::ceil(motion.magnitude() / stepLength)));
  for (int i = 0; i < steps; ++i) {
    transform().setPosition(transform().position() + motion / static_cast<float>(steps));
    pushOutOfBoxes();
  }
}

void CharacterController::pushOutOfBoxes() {
  float halfAxis = std::max(0.0f, height * 0.5f - radius);
  for (int round = 0; round < kPushRounds; ++round) {
    bool pushed = false;
    for (BoxCollider* box : scene().componentsOfType<BoxCollider>()) {
      if (!box->isActiveAndEnabled() || !collideWith.contains(box->gameObject().layer()) ||
          isPartOf(box->transform(), transform())) {
        continue;
      }
      Vec3 middle = transform().position() + center;
      Vec3 a = middle - Vec3{0, halfAxis, 0};
      Vec3 b = middle + Vec3{0, halfAxis, 0};
      Vec3 onAxis = middle;
      Vec3 onBox = box->closestPoint(onAxis);
      for (int k = 0; k < kClosestPointRounds; ++k) {
        onAxis = closestOnSegment(a, b, onBox);
        onBox = box->closestPoint(onAxis);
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
