/*
 * Casts rays at mesh colliders and checks what they report, then checks the rays a camera makes
 * from screen points. Each test starts from a fixture that defines the layer names and loads one
 * empty scene; addSquare then puts colliders into it and engine::raycast is asked for the hit. The
 * square's texture coordinates equal its local x and y, so the expected coordinate follows from
 * where the ray crosses the plane. The camera test needs no collider: it takes a world point to
 * the screen and back to a ray.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// A unit square in the x-y plane facing +z, texture coordinates (x, y), two triangles.
engine::MeshPtr square() {
  // The shared edge runs from (0, 0) to (1, 1). Points with x > y lie in triangle 0 and points
  // with y > x in triangle 1.
  return std::make_shared<engine::Mesh>(
      std::vector<Vec3>{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}},
      std::vector<Vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}}, std::vector<int>{0, 1, 2, 0, 2, 3});
}

class RaycastTest : public ::testing::Test {
 protected:
  RaycastTest() {
    // A layer's number is its place in this list, so the bare 2 passed to addSquare is "EditModel"
    // and 1 is "UI".
    engine::Layers::define({"Default", "UI", "EditModel"});
    runtime.registerScene(0, [](engine::Scene&) {});
    // The scene must be registered under 0 before this call, and loaded before addSquare
    // dereferences runtime.scene().
    runtime.loadSceneNow(0);
  }
  engine::MeshCollider& addSquare(const char* name, float z, int layer) {
    engine::GameObject& o = runtime.scene()->createObject(name);
    o.setLayer(layer);
    o.transform().setLocalPosition({0, 0, z});
    auto& c = o.addComponent<engine::MeshCollider>();
    c.sharedMesh = square();
    return c;
  }
  engine::Runtime runtime;
};

TEST_F(RaycastTest, GivesTheNearestHitWithItsTextureCoordinateAndTriangle) {
  auto& far = addSquare("far", -5, 2);
  auto& near = addSquare("near", 0, 2);
  // Going down from z = 10, the ray meets near at z = 0 after 10 units and far at z = -5 after 15.
  // The far square was added first, so taking the first collider found would fail.
  engine::Ray ray{{0.75f, 0.25f, 10}, {0, 0, -1}};
  auto hit = engine::raycast(*runtime.scene(), ray, engine::kInfinity,
                             engine::Layers::mask({"EditModel"}));
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->collider, &near);
  EXPECT_EQ(hit->triangleIndex, 0);
  EXPECT_NEAR(hit->textureCoord.x, 0.75f, 1e-6f);
  EXPECT_NEAR(hit->textureCoord.y, 0.25f, 1e-6f);
  EXPECT_NEAR(hit->distance, 10, 1e-5f);

  // Now y > x, so the ray crosses the second triangle.
  ray.origin = {0.25f, 0.75f, 10};
  EXPECT_EQ(engine::raycast(*runtime.scene(), ray, engine::kInfinity, engine::LayerMask::all())
                ->triangleIndex,
            1);

  // Switched off, or on a layer outside the mask, or beyond the length: not hit.
  near.gameObject().setActive(false);
  EXPECT_EQ(
      engine::raycast(*runtime.scene(), ray, engine::kInfinity, engine::LayerMask::all())->collider,
      &far);
  // Only far is still active, 15 units away, and the length allows 12.
  EXPECT_FALSE(engine::raycast(*runtime.scene(), ray, 12, engine::LayerMask::all()));
  far.gameObject().setLayer(1);
  EXPECT_FALSE(engine::raycast(*runtime.scene(), ray, engine::kInfinity,
                               engine::Layers::mask({"EditModel"})));
}

TEST_F(RaycastTest, ScaledAndTurnedObjectsAreHitWhereTheyAre) {
  auto& c = addSquare("turned", 0, 0);
  c.transform().setLocalScale({4, 4, 4});
  c.transform().setLocalEulerAngles({0, 90, 0});  // now in the y-z plane, facing +x
  // The turn carries local x to world -z. The ray crosses x = 0 at y = 2, z = -1; divided by the
  // scale of 4 that is local (0.25, 0.5).
  engine::Ray ray{{10, 2, -1}, {-1, 0, 0}};
  auto hit = engine::raycast(*runtime.scene(), ray, engine::kInfinity, engine::LayerMask::all());
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->point.x, 0, 1e-5f);
  EXPECT_NEAR(hit->textureCoord.x, 0.25f, 1e-5f);
  EXPECT_NEAR(hit->textureCoord.y, 0.5f, 1e-5f);
}

TEST_F(RaycastTest, ARayThroughTheEdgeTwoTrianglesShareHitsOneOfThem) {
  // A tap exactly on a face's diagonal must not fall through to whatever lies behind it, whatever
  // the rounding of the scaled, moved and turned object makes of it.
  auto& c = addSquare("square", 0, 0);
  c.transform().setLocalScale({0.8f, 0.8f, 0.8f});
  c.transform().setLocalPosition({-0.4f, -1.6f, 0.1f});
  c.transform().setLocalEulerAngles({0, -90, 0});
  int missed = 0;
  for (int k = 1; k < 100; ++k) {
    float along = static_cast<float>(k) / 100;
    Vec3 target = c.transform().transformPoint({along, along, 0});
    Vec3 origin{-8, 0.3f, 0.05f};
    engine::Ray ray{origin, (target - origin).normalized()};
    auto hit = engine::raycast(*runtime.scene(), ray, engine::kInfinity, engine::LayerMask::all());
    if (!hit) {
      // Misses are counted rather than asserted, so one run shows how many of the points along the
      // diagonal fell through.
      ++missed;
      continue;
    }
    EXPECT_NEAR(hit->textureCoord.x, along, 1e-4f) << along;
    EXPECT_NEAR(hit->textureCoord.y, along, 1e-4f) << along;
  }
  EXPECT_EQ(missed, 0);
}

TEST_F(RaycastTest, CameraRaysGoThroughTheScreenPointsOfWorldPoints) {
  engine::GameObject& o = runtime.scene()->createObject("camera");
  auto& camera = o.addComponent<engine::Camera>();
  o.transform().setLocalPosition({1, 2, 8});
  o.transform().setLocalEulerAngles({-10, 15, 0});
  runtime.screen() = {800, 600};
  Vec3 world{0.5f, 1.5f, -3};
  Vec3 screen = camera.worldToScreenPoint(world);
  engine::Ray ray = camera.screenPointToRay({screen.x, screen.y});
  Vec3 toward = (world - ray.origin).normalized();
  // The dot product of two unit vectors is 1 only when they point the same way.
  EXPECT_NEAR(engine::dot(toward, ray.direction), 1, 1e-5f);
  // The centre of the screen looks straight ahead.
  EXPECT_NEAR(engine::dot(camera.screenPointToRay({400, 300}).direction, -o.transform().forward()),
              1, 1e-5f);
}

}  // namespace
