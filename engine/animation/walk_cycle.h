#pragma once

#include <string_view>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/transform.h"
#include "engine/math/quaternion.h"

namespace engine {

// A procedural walk. While the bool "Move" is set, the limbs swing to and fro about their local
// x axis (the line through both shoulders, or both hips), a stride's pace scaled by the float
// "Speed"; when it clears they ease back to their rest pose and stay there.
class WalkCycle : public AnimationSet {
 public:
  static constexpr std::string_view kMove = "Move";
  static constexpr std::string_view kSpeed = "Speed";

  struct Limb {
    Transform* bone = nullptr;
    // Where in the stride the limb is: an arm swings with the opposite leg, half a stride apart.
    float phaseDegrees = 0;
    Quat rest;  // the bone's local rotation when standing
  };

  // Set in the scene.
  std::vector<Limb> limbs;
  float swingDegrees = 0;      // the largest swing either way
  float stridesPerSecond = 0;  // at a "Speed" of 1
  float blendSeconds = 0;      // from rest to the full swing, and back

  void evaluate(const Animator& animator, float deltaTime) override;

  // 0 at rest, 1 in the full swing.
  float weight() const { return weight_; }

 private:
  float phase_ = 0;  // radians into the stride
  float weight_ = 0;
};

}  // namespace engine
