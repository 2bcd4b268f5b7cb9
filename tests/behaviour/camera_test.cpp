#include "engine/graphics/camera.h"

#include <cmath>

#include "editor/camera_move.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using Program::Editor::CameraMove;

class CameraTest : public EditorTest {
 protected:
  CameraMove& move() { return *runtime.scene()->componentsOfType<CameraMove>().front(); }
  engine::Transform& pivot() { return *move().cameraPos; }
  float zoom() { return move().camera->transform().localPosition().z; }
  float fixedStep() { return runtime.time().fixedDeltaTime; }

  // Frames of 1/50 s, one fixed step each, so each frame's movement is one step's movement.
  void steps(int n) {
    for (int i = 0; i < n; ++i) runtime.frame(fixedStep());
  }
  // One finger from a point of empty space, moved by (dx, dy) each step.
  void drag(engine::Vec2 from, engine::Vec2 each, int count) {
    input().queueTouchDown(0, from);
    steps(1);
    for (int i = 1; i <= count; ++i) {
      input().queueTouchMove(0, from + each * static_cast<float>(i));
      steps(1);
    }
    input().queueTouchUp(0);
    steps(2);
  }
  // Two fingers, each moved by its own step every frame.
  void twoFingers(engine::Vec2 a, engine::Vec2 stepA, engine::Vec2 b, engine::Vec2 stepB,
                  int count) {
    input().queueTouchDown(0, a);
    input().queueTouchDown(1, b);
    steps(1);
    for (int i = 1; i <= count; ++i) {
      input().queueTouchMove(0, a + stepA * static_cast<float>(i));
      input().queueTouchMove(1, b + stepB * static_cast<float>(i));
      steps(1);
    }
    input().queueTouchUp(0);
    input().queueTouchUp(1);
    steps(2);
  }
  static constexpr engine::Vec2 kEmpty{1000, 120};  // right of the skin, below the body panel
};

TEST_F(CameraTest, AOneFingerDragOnEmptySpaceTurnsThePivotAndThePitchStopsAtNinety) {
  drag(kEmpty, {3, 4}, 10);
  // The first step captures the start; each later step turns by its movement.
  float perPixel = move().speedRotate * fixedStep();
  EXPECT_NEAR(move().Rotate().x, 4 * 10 * perPixel, 1e-3f);
  EXPECT_NEAR(move().Rotate().y, 3 * 10 * perPixel, 1e-3f);
  EXPECT_FALSE(move().IsBlock());

  drag(kEmpty, {0, 40}, 40);  // far more than 90 degrees up
  EXPECT_FLOAT_EQ(move().Rotate().x, 90);
  drag({1000, 700}, {0, -40}, 40);
  EXPECT_FLOAT_EQ(move().Rotate().x, -90);
}

TEST_F(CameraTest, ADragThatBeginsOnTheModelPaintsAndDoesNotTurn) {
  engine::Vec2 onHead = onFace("head", scenes::Face::Front, 0.4f, 0.4f);
  drag(onHead, {30, 0}, 5);
  EXPECT_EQ(move().Rotate().y, 0);
  EXPECT_EQ(logCount("Add"), 1);
}

TEST_F(CameraTest, TwoFingersSlideThePivotAndPinchWithinTheLimits) {
  twoFingers(kEmpty, {5, 0}, {1100, 120}, {5, 0}, 10);
  EXPECT_GT(pivot().position().x, 0);
  // Each of the ten moves slides by the mean movement; the frame of the press only captured.
  EXPECT_NEAR(pivot().position().x, 5 * 10 * move().speedMove * fixedStep(), 1e-4f);

  float start = zoom();
  twoFingers({900, 300}, {-5, 0}, {1100, 300}, {5, 0}, 10);  // spreading: nearer
  EXPECT_NEAR(zoom(), start - 10 * move().speedScale * fixedStep(), 1e-4f);
  twoFingers({900, 300}, {-5, 0}, {1100, 300}, {5, 0}, 500);
  EXPECT_FLOAT_EQ(zoom(), move().limitScaleMin);
  twoFingers({800, 150}, {5, 0}, {1200, 150}, {-5, 0}, 35);  // closing: farther, up to the limit
  twoFingers({800, 150}, {5, 0}, {1200, 150}, {-5, 0}, 35);
  EXPECT_FLOAT_EQ(zoom(), move().limitScaleMax);
}

TEST_F(CameraTest, TheResetButtonRestoresTheViewAndTheItemNeverTurns) {
  drag(kEmpty, {3, 4}, 10);
  twoFingers(kEmpty, {5, 5}, {1100, 120}, {5, 5}, 10);
  click("ResetCamera");
  EXPECT_EQ(move().Rotate(), (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(pivot().position(), (engine::Vec3{0, 0, 0}));
  EXPECT_FLOAT_EQ(zoom(), move().limitScaleMax);

  click("EditItem");
  drag(kEmpty, {3, 4}, 10);
  EXPECT_EQ(move().Rotate(), (engine::Vec3{-90, 0, 0}));  // held at the item's default
  engine::Vec3 down = pivot().rotation() * engine::Vec3{0, 0, 1};
  EXPECT_NEAR(down.y, 1, 1e-5f);  // the camera is above the item, looking down
}

TEST_F(CameraTest, TheMouseWheelZoomsAndARightDragSlides) {
  float start = zoom();
  input().queueMouseMove(kEmpty);
  input().queueWheel(2);
  steps(1);
  EXPECT_NEAR(zoom(), start - 2 * move().speedScale * move().wheelStepSeconds, 1e-4f);
  input().queueMouseDown(engine::MouseButton::Right, kEmpty);
  steps(1);
  for (int i = 1; i <= 5; ++i) {
    input().queueMouseMove(kEmpty + engine::Vec2{0, 10.0f * static_cast<float>(i)});
    steps(1);
  }
  input().queueMouseUp(engine::MouseButton::Right);
  steps(1);
  EXPECT_LT(pivot().position().y, 0);  // as two fingers moving up
  EXPECT_EQ(logCount("Add"), 0);
}

}  // namespace
