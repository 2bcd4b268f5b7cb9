/*
 * Pushes hand-made SDL events through the real event queue and checks what the engine's input and
 * screen report after the platform has pumped them. Static helpers build the events, and deliver()
 * queues a batch, pumps it and runs one frame, so a test's expectations describe that single
 * frame. Touch ids and held state carry over from one deliver() to the next, which makes the order
 * of calls within a test matter. The last test needs no input and builds its own runtime and
 * platform to follow a window resize.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

#include "window_fixture.h"

namespace {

using engine::Input;
using engine::Key;
using engine::KeyPress;
using engine::Vec2;

// The window is half the screen's size each way, so window points count double.
class EventPumpTest : public ::testing::Test, public window_tests::WindowFixture {
 protected:
  // The resize itself puts window events in the queue. They are pumped and flushed here so that
  // the first deliver() handles its own events.
  EventPumpTest() : WindowFixture({1280, 720}) {
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 640, 360);
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  }

  // Delivers the events through the window's queue, and runs a frame that sees them.
  void deliver(std::initializer_list<SDL_Event> events) {
    // SDL_PushEvent wants a non-const pointer, hence the copy of each event. It returns 1 when the
    // event was queued, 0 when a filter dropped it and a negative number on failure. A failed
    // ASSERT leaves deliver() but not the test that called it.
    for (SDL_Event event : events) ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    platform.pumpEvents();
    runtime.frame(1.0f / 60);
  }
  const Input& input() { return runtime.input(); }

  // SDL gives finger positions as fractions of the window, 0 to 1 from the top left. The default
  // device id is an arbitrary one that differs from SDL_MOUSE_TOUCHID.
  static SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID device = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
  }
  // The position is in window points from the top left. Passing SDL_TOUCH_MOUSEID as `which` marks
  // the event as one SDL made from a touch.
  static SDL_Event mouseButton(Uint32 type, Uint8 button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
  }
  // The keycode depends on the keyboard layout, the scancode on the key's place, so a test can
  // make the two disagree.
  static SDL_Event key(SDL_Keycode sym, SDL_Scancode scancode, Uint16 mod = KMOD_NONE) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scancode;
    e.key.keysym.mod = mod;
    return e;
  }
  // The whole-number field loses the fraction: 1.5 steps give y = 1 and preciseY = 1.5.
  static SDL_Event wheel(float steps, Uint32 direction = SDL_MOUSEWHEEL_NORMAL) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = steps;
    e.wheel.y = static_cast<Sint32>(steps);
    e.wheel.direction = direction;
    return e;
  }
};

TEST_F(EventPumpTest, FingersGetSmallIdsThatLastWhileTheyTouchAndScreenPositions) {
  // Finger 901 comes down first and gets id 0, finger 77 gets 1. A quarter across and a quarter
  // down is x = 0.25 × 1280 = 320 and y = 720 − 0.25 × 720 = 540.
  deliver({finger(SDL_FINGERDOWN, 901, 0.25f, 0.25f), finger(SDL_FINGERDOWN, 77, 0.5f, 0.5f)});
  ASSERT_EQ(input().touchCount(), 2);
  ASSERT_NE(input().findTouch(0), nullptr);
  EXPECT_EQ(input().findTouch(0)->position, (Vec2{320, 540})) << "origin bottom-left, y up";
  ASSERT_NE(input().findTouch(1), nullptr);
  EXPECT_EQ(input().findTouch(1)->position, (Vec2{640, 360}));

  deliver({finger(SDL_FINGERMOTION, 901, 0.5f, 0.75f)});
  EXPECT_EQ(input().findTouch(0)->position, (Vec2{640, 180}));
  EXPECT_EQ(input().findTouch(0)->phase, engine::TouchPhase::Moved);

  // A lifted finger can still be found in the frame that sees it go; its id is free from the next
  // frame on.
  deliver({finger(SDL_FINGERUP, 901, 0.5f, 0.75f)});
  EXPECT_EQ(input().findTouch(0)->phase, engine::TouchPhase::Ended);
  deliver({finger(SDL_FINGERDOWN, 5, 0, 0)});
  ASSERT_NE(input().findTouch(0), nullptr) << "a freed id is given again";
  EXPECT_EQ(input().findTouch(0)->position, (Vec2{0, 720}));
  EXPECT_EQ(input().findTouch(1)->position, (Vec2{640, 360})) << "the other finger keeps its id";
}

TEST_F(EventPumpTest, TheMouseIsTouchZeroAndItsCopiesOfTouchesAreDropped) {
  // One event is a mouse press made from a touch, the other a touch made from the mouse. Counting
  // either would report one press twice.
  deliver({mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 5, 5, SDL_TOUCH_MOUSEID),
           finger(SDL_FINGERDOWN, 1, 0.5f, 0.5f, SDL_MOUSE_TOUCHID)});
  EXPECT_EQ(input().touchCount(), 0);
  EXPECT_FALSE(input().pointerWentDown());

  // Point (10, 20) has its centre at (10.5, 20.5), which doubles to (21, 41), and 720 − 41 = 679.
  deliver({mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20),
           mouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 10, 20)});
  const engine::Touch* mouse = input().findTouch(Input::kMouseFinger);
  ASSERT_NE(mouse, nullptr);
  // The pixel whose centre the window point marks, counted double and from the bottom.
  EXPECT_EQ(mouse->position, (Vec2{21, 679}));
  EXPECT_TRUE(input().pointerWentDown());
  EXPECT_TRUE(input().mouseButtonHeld(engine::MouseButton::Right));
}

TEST_F(EventPumpTest, KeysTextWheelAndQuit) {
  // The second key has a keycode other than SDLK_z but Z's scancode, and still counts as Z. F5 is
  // missing from the expected list, so it leaves no key press.
  deliver({key(SDLK_z, SDL_SCANCODE_Z, KMOD_LCTRL), key(0x44f, SDL_SCANCODE_Z, KMOD_RSHIFT),
           key(SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT), key(SDLK_F5, SDL_SCANCODE_F5)});
  EXPECT_EQ(input().keysPressed(),
            (std::vector<KeyPress>{{Key::Z, true, false, false},
                                   {Key::Z, false, true, false},  // Z's place in another layout
                                   {Key::Enter, false, false, true}}));

  SDL_Event text{};
  text.type = SDL_TEXTINPUT;
  std::strcpy(text.text.text, "жk");
  deliver({text, wheel(1.5f)});
  EXPECT_EQ(input().textEntered(), "жk");
  EXPECT_FLOAT_EQ(input().wheelSteps(), 1.5f);
  // The result is −2 and not −0.5: a flipped wheel changes the sign, and the 1.5 steps of the
  // frame before are not added.
  deliver({wheel(2, SDL_MOUSEWHEEL_FLIPPED)});
  EXPECT_FLOAT_EQ(input().wheelSteps(), -2);

  EXPECT_FALSE(runtime.quitRequested());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  deliver({quit});
  EXPECT_TRUE(runtime.quitRequested());
}

TEST(WindowScreenTest, TheScreenFollowsTheWindowsDrawableSize) {
  engine::Runtime runtime;
  engine::sdl::Platform platform(runtime, {.width = 320, .height = 200});
  EXPECT_EQ(runtime.screen().width, platform.drawableSize().width);
  EXPECT_EQ(runtime.screen().height, platform.drawableSize().height);
  SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), 400, 300);
  // Pumping alone brings the new size to the runtime; no frame is run in between.
  platform.pumpEvents();
  EXPECT_EQ(runtime.screen().width, 400);
  EXPECT_EQ(runtime.screen().height, 300);
}

}  // namespace
