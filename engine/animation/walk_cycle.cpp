/*
 * Advances a shared stride phase and a blend weight, then turns every limb from its rest rotation
 * by a sine of the two.
 */
#include "engine/animation/walk_cycle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;
constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;
}  // namespace

void WalkCycle::evaluate(const Animator& animator, float deltaTime) {
  bool walking = animator.getBool(kMove);
  // With blendSeconds at 0.2, a frame of 0.05 s moves the weight by 0.25; a zero blend time
  // switches at once.
  float blendStep = blendSeconds > 0 ? deltaTime / blendSeconds : 1.0f;
  weight_ = std::clamp(weight_ + (walking ? blendStep : -blendStep), 0.0f, 1.0f);
  if (walking) {
    phase_ = std::fmod(phase_ + kTwoPi * stridesPerSecond * animator.getFloat(kSpeed) * deltaTime,
                       kTwoPi);
  } else if (weight_ == 0) {
    // Until the weight reaches 0 the phase is held, so the limbs ease back without a jump.
    phase_ = 0;  // the next walk starts from the upright pose
  }
  for (const Limb& limb : limbs) {
    float swing = swingDegrees * weight_ * std::sin(phase_ + limb.phaseDegrees * kRadiansPerDegree);
    limb.bone->setLocalRotation(limb.rest * Quat::angleAxis(swing, {1, 0, 0}));
  }
}

}  // namespace engine
