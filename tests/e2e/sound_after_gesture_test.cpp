/*
 * Checks when the platform opens the sound device: at the first real gesture if it was told to
 * wait for one, otherwise at once. Made-up SDL events go through the queue and the platform's
 * usual steps of a frame, and soundIsOn() tells the result.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include "window_fixture.h"

namespace {

// As in a browser: the program runs silent until the user's first touch, click or key, and opens
// the sound device then, without waiting for it before.
class SoundAfterGestureTest : public ::testing::Test, public window_tests::TestDrivers {
 protected:
  SoundAfterGestureTest()
      : platform(runtime,
                 {.width = 64, .height = 48, .vsync = false, .soundAfterFirstGesture = true}) {
    // Opening the window can queue events of its own; they are thrown away so that the test's
    // events are the first to arrive.
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    runtime.registerScene(0, [](engine::Scene&) {});
    runtime.loadSceneNow(0);
  }
  void frameWith(std::initializer_list<SDL_Event> events) {
    for (SDL_Event event : events) ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    platform.pumpEvents();
    runtime.frame(1.0f / 60);
    platform.updateSound();
  }

  engine::Runtime runtime;
  engine::sdl::Platform platform;
};

SDL_Event event(Uint32 type) {
  SDL_Event e{};
  e.type = type;
  return e;
}

TEST_F(SoundAfterGestureTest, OpensOnTheFirstGestureOnly) {
  SDL_Event touchCopy = event(SDL_MOUSEBUTTONDOWN);
  // SDL marks the mouse events it makes up from touches with this id.
  touchCopy.button.which = SDL_TOUCH_MOUSEID;
  touchCopy.button.button = SDL_BUTTON_LEFT;
  SDL_Event motion = event(SDL_MOUSEMOTION);
  frameWith({});
  frameWith({motion, touchCopy});
  EXPECT_FALSE(platform.soundIsOn()) << "a moving mouse or SDL's copy of a touch is no gesture";

  SDL_Event finger = event(SDL_FINGERDOWN);
  finger.tfinger.touchId = 3;
  frameWith({finger});
  EXPECT_TRUE(platform.soundIsOn());
}

TEST(SoundAtStart, TheDesktopOpensTheDeviceAtOnce) {
  // The drivers have to stand before the platform opens its devices.
  window_tests::TestDrivers drivers;
  engine::Runtime runtime;
  engine::sdl::Platform platform(runtime, {.width = 64, .height = 48, .vsync = false});
  EXPECT_TRUE(platform.soundIsOn());
}

}  // namespace
