#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/math/matrix.h"
#include "engine/math/quaternion.h"

namespace {

using engine::Quat;
using engine::Vec3;

void expectNear(Vec3 a, Vec3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-5f);
  EXPECT_NEAR(a.y, b.y, 1e-5f);
  EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(Euler, AppliesZThenXThenY) {
  // Each pair of angles gives a different result in another order, so the order is pinned.
  expectNear(Quat::euler({90, 90, 0}) * Vec3{1, 0, 0}, {0, 0, -1});
  expectNear(Quat::euler({90, 0, 90}) * Vec3{0, 1, 0}, {-1, 0, 0});
  expectNear(Quat::euler({0, 90, 90}) * Vec3{1, 0, 0}, {0, 1, 0});
  // Pitching down by 90 puts a camera on the pivot's +z axis above it, looking down.
  expectNear(Quat::euler({-90, 0, 0}) * Vec3{0, 0, 1}, {0, 1, 0});
}

TEST(Matrix, InverseUndoesATransform) {
  engine::Mat4 m = engine::Mat4::trs({1, 2, 3}, Quat::euler({10, 20, 30}), {2, 3, 4});
  Vec3 p{0.5f, -1.5f, 7};
  expectNear(m.inverse().transformPoint(m.transformPoint(p)), p);
}

TEST(Transform, WorldAndLocalAgreeThroughParents) {
  engine::Runtime runtime;
  engine::Scene scene(runtime, 0);
  engine::GameObject& parent = scene.createObject("parent");
  engine::GameObject& child = scene.createObject("child", &parent.transform());
  parent.transform().setLocalPosition({10, 0, 0});
  parent.transform().setLocalEulerAngles({0, 90, 0});
  parent.transform().setLocalScale({2, 2, 2});
  child.transform().setLocalPosition({1, 0, 0});
  expectNear(child.transform().position(), {10, 0, -2});
  expectNear(parent.transform().inverseTransformPoint({10, 0, -2}), {1, 0, 0});
  expectNear(child.transform().right(), {0, 0, -1});

  // Re-parenting keeps the world place unless told otherwise.
  engine::GameObject& other = scene.createObject("other");
  child.transform().setParent(&other.transform(), true);
  expectNear(child.transform().position(), {10, 0, -2});
  child.transform().setParent(&parent.transform(), false);
  expectNear(child.transform().localPosition(), {10, 0, -2});
}

// World places are kept between reads: each change above a transform must reach it, however
// deep, and whichever was read last.
TEST(Transform, WorldPlaceFollowsEveryChangeAbove) {
  engine::Runtime runtime;
  engine::Scene scene(runtime, 0);
  engine::Transform& top = scene.createObject("top").transform();
  engine::Transform& middle = scene.createObject("middle", &top).transform();
  engine::Transform& leaf = scene.createObject("leaf", &middle).transform();
  leaf.setLocalPosition({1, 0, 0});
  expectNear(leaf.position(), {1, 0, 0});
  top.setLocalPosition({0, 5, 0});
  expectNear(leaf.position(), {1, 5, 0});
  expectNear(middle.position(), {0, 5, 0});
  top.setLocalEulerAngles({0, 90, 0});
  expectNear(leaf.position(), {0, 5, -1});
  middle.setLocalScale({3, 3, 3});
  expectNear(leaf.position(), {0, 5, -3});
  leaf.setLocalPosition({0, 1, 0});
  expectNear(leaf.position(), {0, 8, 0});
  // A new parent above the middle one, and the leaf's place read through it.
  engine::Transform& other = scene.createObject("other").transform();
  other.setLocalPosition({100, 0, 0});
  middle.setParent(&other, false);
  expectNear(leaf.position(), {100, 3, 0});
  other.setPosition({0, 0, 0});
  expectNear(leaf.transformPoint({0, 0, 0}), {0, 3, 0});
}

}  // namespace
