#include "engine/graphics/camera.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "app/scene_probe.h"
#include "editor/camera_fit.h"
#include "editor/camera_move.h"
#include "editor/edit_model.h"
#include "engine/graphics/mesh_renderer.h"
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

  // Every corner of the current model shows inside the room between the bars and side panels.
  void expectWholeInRoom(const std::string& when) {
    engine::ui::Rect room = app::findObject(runtime, "CentreRoom")
                                .getComponent<engine::ui::RectTransform>()
                                ->screenRect();
    auto& current = *Program::Editor::EditModel::Singleton()->CurrentModel();
    for (const engine::MeshRenderer* renderer : current.meshRenderers) {
      const auto& mesh = *renderer->gameObject().getComponent<engine::MeshFilter>()->mesh;
      for (engine::Vec3 v : mesh.vertices()) {
        engine::Vec3 p = move().camera->worldToScreenPoint(renderer->transform().transformPoint(v));
        EXPECT_TRUE(p.x >= room.min.x - 0.5f && p.x <= room.max().x + 0.5f &&
                    p.y >= room.min.y - 0.5f && p.y <= room.max().y + 0.5f)
            << when << ": a corner at (" << p.x << ", " << p.y << ") lies outside the room";
      }
    }
  }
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

TEST_F(CameraTest, EveryFrameOfADragTurnsByItsMoveWithOrWithoutAFixedStep) {
  // Frames of 1/120 s: a fixed step only in every second or third of them.
  input().queueTouchDown(0, kEmpty);
  runtime.frame(1.0f / 120);
  float perPixel = move().speedRotate * fixedStep();
  for (int i = 1; i <= 6; ++i) {
    input().queueTouchMove(0, kEmpty + engine::Vec2{0, 5.0f * static_cast<float>(i)});
    runtime.frame(1.0f / 120);
    EXPECT_NEAR(move().Rotate().x, 5 * i * perPixel, 1e-3f) << "frame " << i;
  }
}

TEST_F(CameraTest, ADragThatBeginsOnTheModelPaintsAndDoesNotTurn) {
  engine::Vec2 onHead = onFace("head", scenes::Face::Front, 0.4f, 0.4f);
  drag(onHead, {30, 0}, 5);
  EXPECT_EQ(move().Rotate().y, 0);
  EXPECT_EQ(strokesRecorded(), 1);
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
  // As near as the model lets it: the outer head's front, 4.5 texels of 0.1 in front of the
  // pivot, stays 0.6 in front of the camera.
  EXPECT_NEAR(zoom(), 0.45f + 0.6f, 1e-4f);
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
  engine::Vec3 down = pivot().rotation() * engine::Vec3{0, 0, 1};
  EXPECT_NEAR(down.y, 1, 1e-5f);  // held above the item, looking down
}

TEST_F(CameraTest, TheSkinComesBackFromTheItemAsTheUserTurnedIt) {
  drag(kEmpty, {3, 4}, 10);
  engine::Vec3 turned = pivot().rotation() * engine::Vec3{0, 0, 1};
  ASSERT_LT(turned.y, 0.9f);  // turned, and not looking down

  click("EditItem");
  steps(1);
  EXPECT_NEAR((pivot().rotation() * engine::Vec3{0, 0, 1}).y, 1, 1e-5f);
  click("EditPlayer");
  steps(1);
  engine::Vec3 back = pivot().rotation() * engine::Vec3{0, 0, 1};
  EXPECT_NEAR(back.x, turned.x, 1e-5f);
  EXPECT_NEAR(back.y, turned.y, 1e-5f);
  EXPECT_NEAR(back.z, turned.z, 1e-5f);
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
  EXPECT_EQ(strokesRecorded(), 0);
}

// Zoomed in as far as it goes, a texel of the skin is at least 44 points wide on a 360 x 640
// phone either way up; the reset view is as far as before.
TEST_F(CameraTest, AtTheNearestATexelOfTheSkinIsAFingerWideOnAPhone) {
  for (engine::Screen screen : {engine::Screen{360, 640, 1}, engine::Screen{640, 360, 1}}) {
    runtime.screen() = screen;
    steps(1);
    click("ResetCamera");
    steps(1);
    float reset = zoom();
    EXPECT_GE(reset, move().limitScaleMax);
    engine::Vec2 middle{screen.width / 2.0f, screen.height / 2.0f};
    input().queueMouseMove(middle);
    input().queueWheel(40);
    steps(2);
    for (const char* object : {"head", "bodyD", "rhandD"}) {
      // Two texels' width across the middle of the front, over the texel count of the face.
      float texels = object[0] == 'h' ? 8.0f : 4.0f;
      engine::Vec2 a = app::screenPointOnFace(runtime, object, scenes::Face::Front, 0.5f, 0.5f);
      engine::Vec2 b = app::screenPointOnFace(runtime, object, scenes::Face::Front,
                                              0.5f + 1.0f / texels, 0.5f);
      EXPECT_GE((b - a).magnitude(), 44.0f) << object << " at " << screen.width << " x "
                                            << screen.height;
    }
    click("ResetCamera");
    steps(1);
    EXPECT_FLOAT_EQ(zoom(), reset);
  }
}

// However the model is turned before zooming in, whichever model is made current there, and
// however fingers pinch (the first on the model, as it fills the screen), no point of the model
// comes within the near plane.
TEST_F(CameraTest, AtTheNearestNoPointOfTheModelCrossesTheNearPlane) {
  runtime.screen() = {360, 640, 1};
  steps(1);
  click("ResetCamera");
  auto expectAllInFront = [&](const std::string& when) {
    float nearest = 1e9f;
    auto& current = *Program::Editor::EditModel::Singleton()->CurrentModel();
    for (const engine::MeshRenderer* renderer : current.meshRenderers) {
      const auto& mesh = *renderer->gameObject().getComponent<engine::MeshFilter>()->mesh;
      for (engine::Vec3 v : mesh.vertices()) {
        float depth =
            move().camera->worldToScreenPoint(renderer->transform().transformPoint(v)).z;
        nearest = std::min(nearest, depth);
      }
    }
    EXPECT_GT(nearest, move().camera->nearClip) << when;
  };
  engine::Vec2 middle{180, 320};
  const engine::Vec2 kBesideTheLegs{75, 150};
  // Spread with the first finger on the head: it pinches all the same.
  float before = zoom();
  twoFingers(middle, {0, -4}, middle + engine::Vec2{0, 40}, {0, 4}, 200);
  EXPECT_LT(zoom(), before);
  expectAllInFront("pinched in");
  // The block, deeper than the head, made current at the skin's nearest: the camera steps back.
  click("EditBlock");
  steps(2);
  expectAllInFront("the block after the skin's nearest");
  click("EditPlayer");
  // Turned to look down on the head, then sideways, with the model under the only finger: a
  // turn from the reset view's empty corner, then pinched in again.
  for (engine::Vec2 turn : {engine::Vec2{0, -20}, engine::Vec2{20, 0}, engine::Vec2{15, 15}}) {
    click("ResetCamera");
    drag(kBesideTheLegs, turn, 15);
    EXPECT_NE(move().Rotate(), (engine::Vec3{0, 0, 0}));
    twoFingers(middle, {0, -4}, middle + engine::Vec2{0, 40}, {0, 4}, 200);
    expectAllInFront("turned by (" + std::to_string(turn.x) + ", " + std::to_string(turn.y) +
                     ")");
  }
}

}  // namespace

namespace {

using Program::Editor::CameraFit;

// The distance from the pivot at which points fit a part of the screen, worked out by hand: with a
// 90 degree vertical field tan(45) = 1, so at distance d a point at height y in front of the pivot
// (z towards the camera) reaches the screen's edge when y = d - z; on a screen twice as wide as
// high, x reaches its edge at 2 (d - z).
TEST(CameraFitTest, StandsBackUntilEveryPointProjectsIntoTheArea) {
  engine::Screen screen{200, 100, 1};
  engine::ui::Rect whole{{0, 0}, {200, 100}};
  engine::ui::Rect middleHalf{{50, 25}, {100, 50}};
  engine::ui::Rect offCentre{{100, 0}, {100, 100}};  // holds nothing around the centre's left
  struct Case {
    std::vector<engine::Vec3> points;
    engine::Vec3 pivotEuler;
    engine::ui::Rect area;
    float distance;
  };
  for (const Case& c : {
           Case{{{1, 0, 0}}, {}, whole, 0.5f},
           Case{{{-1, 0, 0}, {0, 1, 0}}, {}, whole, 1},
           Case{{{0, 1, 0.5f}}, {}, whole, 1.5f},
           Case{{{1, 0, 0}, {0, 1, 0}}, {}, middleHalf, 2},
           Case{{{1, 0, 0}}, {}, offCentre, 10},  // the least share, 1/20 of the half-width
           // Looking down on the pivot: the world's z runs along the screen's height.
           Case{{{0, 0, 1}}, {-90, 0, 0}, whole, 1},
       }) {
    CameraFit fit;
    fit.points = c.points;
    fit.pivotRotation = engine::Quat::euler(c.pivotEuler);
    fit.verticalFieldOfView = 90;
    fit.screen = screen;
    fit.area = c.area;
    EXPECT_NEAR(fit.Distance(), c.distance, 1e-4f);
  }
}

// On an upright phone each model, just reset, lies whole in the room between the bars and side
// panels; on a wide screen the view's farthest distance stays the scene's.
TEST_F(CameraTest, AfterAResetEveryModelLiesWholeBetweenTheBarsAndSidePanels) {
  // Switching to the item on an upright phone takes the camera, which stood at the farthest
  // distance, back to where the item fits; turning the phone brings it to the scene's distance.
  runtime.screen() = {360, 640, 1};
  steps(1);
  click("EditItem");
  steps(2);
  EXPECT_GT(zoom(), move().limitScaleMax);
  EXPECT_FLOAT_EQ(zoom(), move().FarLimit());
  runtime.screen() = {640, 360, 1};
  steps(2);
  EXPECT_FLOAT_EQ(zoom(), move().limitScaleMax);

  for (auto [w, h, perPoint] : {std::tuple{360, 640, 1.0f}, std::tuple{1170, 2532, 3.0f},
                                std::tuple{640, 360, 1.0f}, std::tuple{1280, 720, 1.0f}}) {
    runtime.screen() = {w, h, perPoint};
    steps(1);
    for (const char* which : {"EditPlayer", "EditItem", "EditBlock"}) {
      click(which);
      click("ResetCamera");
      steps(2);
      expectWholeInRoom(std::string(which) + " at " + std::to_string(w) + "x" + std::to_string(h));
      if (w > h) {
        EXPECT_FLOAT_EQ(zoom(), move().limitScaleMax) << which << " at " << w << "x" << h;
      }
    }
  }
}

// The far limit follows the room the model is seen in, also when only the screen's density
// changes it (a window moved to a sharper display): the item, seen from its farthest, stays whole.
TEST_F(CameraTest, TheFarLimitFollowsTheRoomWhenOnlyTheScreensDensityChanges) {
  runtime.screen() = {720, 1280, 1};
  steps(1);
  click("EditItem");
  click("ResetCamera");
  steps(2);
  float sparse = zoom();
  runtime.screen() = {720, 1280, 2};
  steps(2);
  EXPECT_GT(zoom(), sparse) << "larger bars leave a smaller room";
  expectWholeInRoom("at 720x1280, 2 pixels a point");
}

}  // namespace
