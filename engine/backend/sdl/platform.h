#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/runtime.h"
#include "engine/graphics/color.h"
#include "engine/graphics/texture.h"

namespace engine::sdl {

struct WindowSettings {
  std::string title = "blockpaint";
  int width = 1280;  // window size in points (pixels unless the display scales)
  int height = 720;
  // The runtime's screen is the window's drawable size, following every resize. A scripted run
  // keeps the screen size it sets, and the window shows the frame scaled to fit.
  bool screenFollowsWindow = true;
  // A depth buffer in the window's framebuffer, for a renderer that draws straight into it.
  bool depthBuffer = false;
  bool vsync = true;
  // The window's own icon, for the desktop's task bar and window switcher; none: the system's.
  TexturePtr icon;
  // What the window shows from when it appears until its first frame (on X11): the colour the
  // first scene's frames are cleared to. None: what the system shows there.
  std::optional<Color> background;
  // Opens the sound device only once the user has touched, clicked or typed: a browser refuses
  // sound before that (and opening it early stalled the page). Silent until then.
#ifdef __EMSCRIPTEN__
  bool soundAfterFirstGesture = true;
#else
  bool soundAfterFirstGesture = false;
#endif
};

// The real program's platform: a resizable, high-DPI aware window with a current GL ES 3.0
// context, the window's input fed to the runtime, and the sound of the running scene. Everything
// runs on the calling thread but the sound device, which mixes on SDL's sound thread.
class Platform {
 public:
  // Throws std::runtime_error when no window or context can be made. Without a sound device the
  // program runs silently.
  Platform(Runtime& runtime, const WindowSettings& settings);
  ~Platform();
  Platform(const Platform&) = delete;
  Platform& operator=(const Platform&) = delete;

  // Feeds the window's events since the last call to the runtime: touches, mouse, wheel, keys,
  // typed text, the window's size and the request to quit. Returns whether there was any.
  bool pumpEvents();
  // Whether an event waits to be pumped.
  bool eventWaiting() const;
  // Sleeps until an event waits, or at most this many seconds when given.
  void waitForEvent(std::optional<float> timeoutSeconds = std::nullopt) const;
  // Whether the window showed again since the last call and lost its picture.
  bool takeExposed();
  // Hands the sound device what changed in the running scene's sounds; the device plays them on
  // by itself between frames.
  void updateSound();
  // Whether the sound device is open.
  bool soundIsOn() const;
  // The size of the window's framebuffer in pixels.
  Screen drawableSize() const;
  // Shows the runtime's window title, when it changed.
  void showTitle();
  // Shows the window's framebuffer.
  void swapBuffers();
  // Whether swapBuffers() waits for the display's refresh (vsync).
  bool swapWaitsForRefresh() const;
  // The time between two refreshes of the window's display, 1/60 s where it is not known.
  double refreshSeconds() const;

 private:
  struct Parts;
  Runtime& runtime_;
  std::unique_ptr<Parts> parts_;
};

}  // namespace engine::sdl
