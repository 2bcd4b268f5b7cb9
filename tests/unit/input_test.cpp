/*
 * Queues touch and mouse events on an engine::Input and checks the state it shows after each
 * beginFrame. Queued events count only from the next beginFrame on, so every check follows one.
 * Moves within a frame are merged, but a finger's press and release are spread over separate
 * frames so that neither is lost. A pressed left mouse button appears as a touch as well.
 */
#include "engine/input/input.h"

#include <gtest/gtest.h>

namespace {

using engine::Input;
using engine::TouchPhase;

TEST(Input, ATouchGoesThroughItsPhasesOneFrameAtATime) {
  Input input;
  input.queueTouchDown(3, {10, 20});
  input.beginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(input.pointerWentDown());
  EXPECT_TRUE(input.pointerHeld());

  input.queueTouchMove(3, {15, 20});
  input.queueTouchMove(3, {18, 22});
  input.beginFrame();
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Moved);
  // The delta covers the whole frame: from (10, 20) to (18, 22) is (8, 2), not the (3, 2) of the
  // last move.
  EXPECT_EQ(input.touch(0).deltaPosition, (engine::Vec2{8, 2}));
  EXPECT_FALSE(input.pointerWentDown());

  input.beginFrame();
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Stationary);
  EXPECT_EQ(input.touch(0).deltaPosition, (engine::Vec2{0, 0}));

  input.queueTouchUp(3);
  input.beginFrame();
  // The frame in which a touch ends still lists it.
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(input.pointerWentUp());
  EXPECT_FALSE(input.pointerHeld());
  input.beginFrame();
  EXPECT_EQ(input.touchCount(), 0);
}

TEST(Input, ATapBetweenTwoFramesIsSeenDownThenUp) {
  Input input;
  input.queueTouchDown(0, {5, 5});
  input.queueTouchUp(0);
  input.queueTouchDown(0, {6, 6});  // and a second tap right after
  input.queueTouchUp(0);
  std::vector<TouchPhase> phases;
  // Four events need four frames, one for each press or release. The fifth finds no touch, and
  // Stationary stands in for that in the list.
  for (int frame = 0; frame < 5; ++frame) {
    input.beginFrame();
    phases.push_back(input.touchCount() ? input.touch(0).phase : TouchPhase::Stationary);
  }
  EXPECT_EQ(phases,
            (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began,
                                     TouchPhase::Ended, TouchPhase::Stationary}));
}

TEST(Input, ThePrimaryPointerIsTheFirstFingerAndAMouseIsTouchZero) {
  Input input;
  input.queueTouchDown(1, {1, 1});
  input.beginFrame();
  input.queueTouchDown(2, {50, 50});
  input.queueTouchMove(1, {2, 2});
  input.beginFrame();
  EXPECT_EQ(input.touchCount(), 2);
  // Finger 1 is still down and stays the primary pointer, so the position below follows its move
  // and not finger 2.
  EXPECT_FALSE(input.pointerWentDown());  // a second finger is no new press
  EXPECT_EQ(input.pointerPosition(), (engine::Vec2{2, 2}));
  input.queueTouchUp(1);
  input.queueTouchUp(2);
  input.beginFrame();
  EXPECT_TRUE(input.pointerWentUp());
  input.beginFrame();

  input.queueMouseMove({30, 40});
  input.beginFrame();
  EXPECT_EQ(input.touchCount(), 0);  // hovering is no touch
  EXPECT_EQ(input.pointerPosition(), (engine::Vec2{30, 40}));
  input.queueMouseDown(engine::MouseButton::Left, {30, 40});
  input.beginFrame();
  ASSERT_EQ(input.touchCount(), 1);
  EXPECT_EQ(input.touch(0).fingerId, Input::kMouseFinger);
  EXPECT_TRUE(input.pointerWentDown());
  input.queueMouseDown(engine::MouseButton::Right, {30, 40});
  input.beginFrame();
  EXPECT_EQ(input.touchCount(), 1);  // other buttons are no touches
  EXPECT_TRUE(input.mouseButtonHeld(engine::MouseButton::Right));
}

}  // namespace
