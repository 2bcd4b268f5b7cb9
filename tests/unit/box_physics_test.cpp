/*
 * Tests box colliders and the capsule character: rays against boxes, the nearest point of a box,
 * and moves that stop, slide or go past. The fixture loads an empty scene, the tests fill it
 * through addBox and addCharacter, and the results are compared with values worked out from the
 * geometry. Most expected positions are a box's face plus the capsule's radius of 0.5.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "tests/printers.h"

namespace {

using engine::Vec3;

class BoxPhysicsTest : public ::testing::Test {
 protected:
  // The scene must be loaded before a test begins, because scene() dereferences the current one
  // without a check.
  BoxPhysicsTest() {
    runtime.registerScene(0, [](engine::Scene&) {});
    runtime.loadSceneNow(0);
  }
  engine::Scene& scene() { return *runtime.scene(); }
  // The position is the middle of the box, so its faces lie half the size away on each side; the
  // yaw turns it about the vertical axis.
  engine::BoxCollider& addBox(const char* name, Vec3 position, Vec3 size, float yawDegrees = 0) {
    engine::GameObject& o = scene().createObject(name);
    o.transform().setLocalPosition(position);
    o.transform().setLocalEulerAngles({0, yawDegrees, 0});
    auto& box = o.addComponent<engine::BoxCollider>();
    box.size = size;
    return box;
  }
  // A capsule of radius 0.5 and height 2 standing at the point.
  engine::CharacterController& addCharacter(Vec3 feet) {
    engine::GameObject& o = scene().createObject("character");
    o.transform().setLocalPosition(feet);
    return o.addComponent<engine::CharacterController>();
  }
  static Vec3 at(const engine::CharacterController& c) { return c.transform().position(); }
  engine::Runtime runtime;
};

TEST_F(BoxPhysicsTest, RaysHitABoxFromOutsideAtItsNearestFace) {
  // Reaches from z = -6 to -4, so a ray from z = 0 meets it after 4.
  auto& box = addBox("box", {0, 0, -5}, {2, 2, 2});
  engine::Ray ray{{0.5f, 0.5f, 0}, {0, 0, -1}};
  auto hit = engine::raycast(scene(), ray, engine::kInfinity, engine::LayerMask::all());
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &box);
  EXPECT_NEAR(hit->distance, 4, 1e-5f);
  EXPECT_NEAR(hit->point.z, -4, 1e-5f);
  EXPECT_FALSE(box.raycast(ray, 3.9f)) << "beyond the ray's length";
  EXPECT_FALSE(box.raycast({{0, 0, -5}, {0, 0, -1}}, engine::kInfinity)) << "from inside";
  EXPECT_FALSE(box.raycast({{0, 0, 0}, {0, 0, 1}}, engine::kInfinity)) << "the box lies behind";
  EXPECT_FALSE(box.raycast({{1.5f, 0, 0}, {0, 0, -1}}, engine::kInfinity)) << "passes beside it";

  // Turned by 45 degrees and stretched, the box's edge faces the ray; the world distance counts.
  box.transform().setLocalEulerAngles({0, 45, 0});
  box.transform().setLocalScale({2, 1, 2});
  hit = box.raycast({{0, 0, 0}, {0, 0, -1}}, engine::kInfinity);
  ASSERT_TRUE(hit);
  // Stretched to 4 by 4 seen from above, the box has half a diagonal of 2 * sqrt(2), about 2.83,
  // so its edge is about 5 - 2.83 = 2.17 away.
  EXPECT_NEAR(hit->distance, 5 - 2 * std::sqrt(2.0f), 1e-4f);
}

TEST_F(BoxPhysicsTest, TheNearestPointOfATurnedBoxIsThePointItselfInside) {
  auto& box = addBox("box", {10, 0, 0}, {2, 4, 6}, 90);  // 6 long along x once turned
  // The turned box spans x from 7 to 13, y from -2 to 2 and z from -1 to 1. A point outside is
  // clamped on each axis by itself: {15, -9, 0} becomes {13, -2, 0}.
  for (auto [from, nearest] : {std::pair<Vec3, Vec3>{{10.5f, 1, 0}, {10.5f, 1, 0}},
                               {{10, 5, 3}, {10, 2, 1}},
                               {{15, -9, 0}, {13, -2, 0}}}) {
    Vec3 got = box.worldBox().closestPoint(from);
    EXPECT_LT((got - nearest).magnitude(), 1e-5f) << from << " gives " << got;
  }
}

TEST_F(BoxPhysicsTest, AMoveStopsAtABoxAndSlidesAlongIt) {
  addBox("wall", {0, 1, -3}, {4, 2, 1});  // its front face at z = -2.5
  auto& character = addCharacter({0, 0, 0});
  character.move({0, 0, -5});
  EXPECT_NEAR(at(character).z, -2.0f, 1e-3f) << "one radius in front of the face";
  EXPECT_NEAR(at(character).x, 0, 1e-4f);
  EXPECT_NEAR(at(character).y, 0, 1e-4f);

  character.move({1, 0, -1});  // into the wall at an angle: the part along it remains
  EXPECT_NEAR(at(character).x, 1, 1e-3f);
  EXPECT_NEAR(at(character).z, -2.0f, 1e-3f);

  // The capsule starts in contact with the wall, which must not hold it back: -2 + 3 = 1.
  character.move({0, 0, 3});  // away from it, freely
  EXPECT_NEAR(at(character).z, 1, 1e-3f);
}

TEST_F(BoxPhysicsTest, NoMoveEndsInsideABox) {
  struct Case {
    const char* what;
    Vec3 size;
    float yaw;
    Vec3 motion;
    bool blocks;  // or the capsule slides round it
  };
  // The board is 0.02 thick and the move 20 long, so a test of the end position alone would miss
  // it. The turned boxes leave a way round.
  for (const Case& c : {
           Case{"a thin board crossed by one long move", {4, 2, 0.02f}, 0, {0, 0, -20}, true},
           Case{"a turned box met on its edge", {2, 2, 2}, 45, {0.01f, 0, -20}, false},
           Case{"a turned box met at a slant", {3, 2, 1}, 30, {-4, 0, -20}, false},
       }) {
    // Loads the scene anew, so that the box and character of the case before do not get in the
    // way.
    runtime.loadSceneNow(0);
    auto& box = addBox("box", {0, 1, -5}, c.size, c.yaw);
    auto& character = addCharacter({0, 0, 0});
    character.move(c.motion);
    // The capsule's axis, at the height of the box's middle, keeps a radius away from the box.
    Vec3 axisPoint = at(character) + Vec3{0, 1, 0};
    // The point is within the box's height, so the distance to the box is measured level and must
    // be at least the radius, less a small tolerance.
    EXPECT_GE((axisPoint - box.worldBox().closestPoint(axisPoint)).magnitude(), 0.5f - 1e-3f)
        << c.what;
    // The distance alone would also hold for a capsule that had jumped through. The box's middle
    // is at z = -5, so a blocked capsule stays above that and one that slid round ends below it.
    EXPECT_EQ(at(character).z > -5, c.blocks) << c.what;
  }
}

TEST_F(BoxPhysicsTest, AMoveIntoACornerStopsAtBothBoxes) {
  addBox("back", {0, 1, -3}, {10, 2, 1});  // face at z = -2.5
  addBox("side", {-3, 1, 0}, {1, 2, 10});  // face at x = -2.5
  auto& character = addCharacter({0, 0, 0});
  // Stopping at one wall leaves a slide that leads into the other, so both must be heeded within
  // one move: -2.5 + 0.5 = -2 on each axis.
  character.move({-5, 0, -5});
  EXPECT_NEAR(at(character).x, -2, 1e-3f);
  EXPECT_NEAR(at(character).z, -2, 1e-3f);
}

TEST_F(BoxPhysicsTest, OnlyActiveBoxesOnTheChosenLayersOfOtherObjectsStopIt) {
  auto& off = addBox("off", {0, 1, -2}, {4, 2, 1});
  off.gameObject().setActive(false);
  auto& elsewhere = addBox("elsewhere", {0, 1, -4}, {4, 2, 1});
  elsewhere.gameObject().setLayer(3);
  auto& character = addCharacter({0, 0, 0});
  // Surrounds the character from the start, so it would hinder the move if the character's own
  // colliders counted.
  auto& own = character.gameObject().addComponent<engine::BoxCollider>();
  own.size = {3, 3, 3};
  // Only the bit of layer 0, which leaves out the box on layer 3.
  character.collideWith = {1u << 0};
  character.move({0, 0, -6});
  EXPECT_NEAR(at(character).z, -6, 1e-3f);

  character.collideWith = engine::LayerMask::all();
  character.transform().setLocalPosition({0, 0, 0});
  character.move({0, 0, -6});
  // The face at -4 + 0.5 = -3.5 plus the radius gives -3. The inactive box, still passed through,
  // would have stopped it at -1.
  EXPECT_NEAR(at(character).z, -3, 1e-3f) << "the box on layer 3 stops it now";
}

}  // namespace
