/*
 * Runs a walk cycle on a small scene and measures how far its limbs turn. The fixture builds a
 * body with an arm and a leg half a stride apart, and the tests set the animator's "Move" and
 * "Speed" parameters and then step the runtime at 60 frames a second. Expected angles follow from
 * counting frames, so changing the stride rate, swing or blend time in the fixture changes them
 * too.
 */
#include "engine/animation/walk_cycle.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"

namespace {

using engine::Quat;
using engine::Vec3;

class WalkCycleTest : public ::testing::Test {
 protected:
  WalkCycleTest() {
    runtime.registerScene(0, [this](engine::Scene& s) {
      engine::GameObject& body = s.createObject("body");
      arm = &s.createObject("arm", &body.transform()).transform();
      leg = &s.createObject("leg", &body.transform()).transform();
      animator = &body.addComponent<engine::Animator>();
      auto walk = std::make_unique<engine::WalkCycle>();
      // The leg gets a tilted rest pose, so a cycle that overwrote the rest rotation instead of
      // adding to it would be caught.
      walk->limbs = {{arm, 0, {}}, {leg, 180, Quat::angleAxis(10, {0, 0, 1})}};
      walk->swingDegrees = 30;
      walk->stridesPerSecond = 1;
      walk->blendSeconds = 0.1f;
      // Taken before the move, which hands ownership to the animator and leaves walk empty.
      cycle = walk.get();
      animator->animation = std::move(walk);
    });
    runtime.loadSceneNow(0);
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) runtime.frame(1.0f / 60);
  }
  // How far a limb is swung forward or back, in degrees: the tip of its +y axis turned about x.
  static float swing(const engine::Transform& limb, Quat rest = {}) {
    // Undoing the rest rotation leaves the swing alone. A turn by a about x takes (0, -1, 0) to
    // (0, -cos a, -sin a), so atan2 of the negated parts gives a back.
    Vec3 down = (rest.inverse() * limb.localRotation()) * Vec3{0, -1, 0};
    return std::atan2(-down.z, -down.y) * 180 / 3.14159265f;
  }
  engine::Runtime runtime;
  engine::Transform* arm = nullptr;
  engine::Transform* leg = nullptr;
  engine::Animator* animator = nullptr;
  engine::WalkCycle* cycle = nullptr;
};

TEST_F(WalkCycleTest, ParametersNeverSetReadAsZeroAndFalse) {
  EXPECT_EQ(animator->getFloat("Speed"), 0);
  EXPECT_FALSE(animator->getBool("Move"));
  animator->setFloat("Speed", 0.5f);
  animator->setBool("Move", true);
  EXPECT_EQ(animator->getFloat("Speed"), 0.5f);
  EXPECT_TRUE(animator->getBool("Move"));
  EXPECT_FALSE(animator->getBool("Speed")) << "a float is not a bool of the same name";
}

TEST_F(WalkCycleTest, LimbsSwingOppositeWaysWhileWalkingAndRestWhenStanding) {
  frames(10);
  EXPECT_EQ(arm->localRotation().w, 1) << "standing: at rest";

  animator->setBool("Move", true);
  animator->setFloat("Speed", 1);
  frames(15);  // a quarter stride: the full swing, one way and the other
  EXPECT_NEAR(cycle->weight(), 1, 1e-6f);
  EXPECT_NEAR(swing(*arm), 30, 1);
  EXPECT_NEAR(swing(*leg, Quat::angleAxis(10, {0, 0, 1})), -30, 1);

  animator->setBool("Move", false);
  // Six frames are 0.1 seconds, exactly the blend time, so the weight has just reached zero.
  frames(6);
  EXPECT_EQ(cycle->weight(), 0);
  EXPECT_NEAR(arm->localRotation().w, 1, 1e-6f) << "back at rest";
  Quat legRest = Quat::angleAxis(10, {0, 0, 1});
  EXPECT_NEAR(leg->localRotation().z, legRest.z, 1e-6f);
  EXPECT_NEAR(leg->localRotation().w, legRest.w, 1e-6f);
}

TEST_F(WalkCycleTest, SpeedSetsThePaceOfTheStride) {
  animator->setBool("Move", true);
  animator->setFloat("Speed", 0.5f);
  frames(30);  // half a second at half the pace: a quarter stride
  EXPECT_NEAR(swing(*arm), 30, 1);
  // "Move" stays true, so the limb keeps its full weight and freezes in mid-swing instead of
  // returning to rest.
  animator->setFloat("Speed", 0);
  frames(30);
  EXPECT_NEAR(swing(*arm), 30, 1) << "no speed: the stride holds";
}

}  // namespace
