#pragma once

#include <chrono>
#include <optional>

#include "engine/backend/sdl/platform.h"
#include "engine/core/runtime.h"
#include "engine/graphics/texture.h"
#include "engine/render/gl/renderer.h"

namespace app {

// The program in its window: the window's input, frames of the runtime drawn by the GL renderer,
// and the scene's sound. When a few frames in a row had no input and showed nothing new, the
// program is at rest: it makes no frames until an event comes (a sound plays on meanwhile).
class WindowApp {
 public:
  enum class ScreenSize {
    FollowWindow,  // the screen is the window's drawable size
    Scripted,      // a scenario sets it; the window shows the frame scaled
  };

  // The icon, when given, is the window's own.
  WindowApp(engine::Runtime& runtime, ScreenSize screenSize, bool vsync = true,
            engine::TexturePtr icon = nullptr);
  ~WindowApp();
  WindowApp(const WindowApp&) = delete;
  WindowApp& operator=(const WindowApp&) = delete;

  // One frame: the window's events, the runtime's frame (which draws it), its sound, and the
  // picture shown in the window.
  void frame(float deltaTime);
  // One frame as long as the time since the previous one began (at most kMaxFrameSeconds); the
  // first is of no length, and the first after a rest as long as the one before the rest. The
  // browser calls it once per animation frame that has work.
  void timedFrame();
  // Whether the program is at rest and no event waits: a frame now would change nothing.
  bool idle() const;
  // How long a rest may last: until the frame that something asked for (a note counting its
  // seconds), but no longer than kMaxFrameSeconds, so that the time slept counts in full; none
  // when nothing asked.
  std::optional<float> restTimeout() const;
  // Runs timed frames until the program quits, sleeping while at rest, and at most one frame a
  // refresh of the display.
  void runUntilQuit();
  // The last frame drawn, bottom row first. A scripted screen keeps it; a screen that follows the
  // window is drawn straight into it, and holds it only until the window shows it.
  engine::TexturePtr readScreen() const { return renderer_.readPixels(); }
  const engine::gl::Renderer& renderer() const { return renderer_; }

  // A stall (a slow disk, a dragged window) counts as this much time at most, so that the
  // program does not leap ahead after it.
  static constexpr float kMaxFrameSeconds = 0.1f;
  // A frame may start what only the next shows (a scene that loads at the frame's end, a panel
  // that lays itself out), so the program rests only after this many quiet frames in a row.
  static constexpr int kQuietFramesBeforeRest = 3;

 private:
  using Clock = std::chrono::steady_clock;

  bool atRest() const { return quietFrames_ >= kQuietFramesBeforeRest; }
  // Frames keep the display's pace: a swap that waits for the refresh keeps it by itself; after
  // any other frame (no vsync, or nothing new to show) the next waits until a refresh's time has
  // passed since that one began.
  void waitForRefresh() const;

  engine::Runtime& runtime_;
  engine::sdl::Platform platform_;  // the window and its context come first and go last
  engine::gl::Renderer renderer_;
  std::optional<Clock::time_point> lastFrame_;  // when the last timed frame began
  bool swapped_ = false;  // whether the last frame showed a picture in the window
  float lastDeltaTime_ = 0;
  int quietFrames_ = 0;
};

}  // namespace app
