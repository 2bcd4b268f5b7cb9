/*
 * Tests how a camera chooses its vertical field of view when a least horizontal one is set. A wide
 * screen keeps the field as given, a tall one widens it until the least width is met, and a least
 * width of 0 turns the rule off.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"

namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180;

// The horizontal field of view that a projection shows, in degrees.
float horizontalDegrees(const engine::Mat4& projection) {
  // The first entry of a perspective matrix is 1 / tan(half the horizontal angle), so this undoes
  // it.
  return 2 * std::atan(1 / projection.at(0, 0)) / kRadiansPerDegree;
}

TEST(CameraViewTest, ATallScreenWidensTheVerticalFieldToKeepTheLeastWidth) {
  engine::Runtime runtime;
  runtime.registerScene(0, [](engine::Scene&) {});
  runtime.loadSceneNow(0);
  auto& camera = runtime.scene()->createObject("camera").addComponent<engine::Camera>();
  camera.fieldOfView = 50;
  camera.minHorizontalFieldOfView = 60;

  engine::Screen landscape{1280, 720};
  EXPECT_FLOAT_EQ(camera.verticalFieldOfView(landscape), 50) << "already wider than 60 across";
  // 50 degrees upright at 1280 by 720 show about 79 across.
  EXPECT_GT(horizontalDegrees(camera.projectionMatrix(landscape)), 60);

  engine::Screen portrait{540, 1170};
  EXPECT_GT(camera.verticalFieldOfView(portrait), 50);
  // At 540 by 1170, 50 degrees upright would show only about 24 across; 60 across takes about 103
  // upright.
  EXPECT_NEAR(horizontalDegrees(camera.projectionMatrix(portrait)), 60, 1e-3f);

  camera.minHorizontalFieldOfView = 0;
  EXPECT_FLOAT_EQ(camera.verticalFieldOfView(portrait), 50) << "no least width: the field stays";
}

}  // namespace
