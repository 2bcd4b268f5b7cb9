#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/backend/sdl/gl_context.h"

namespace engine::sdl {

// Thrown where the X server offers no GLX at all: SDL's own context then goes through EGL.
struct NoGlx : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// A GL ES 3.0 context made with GLX on an X11 window that SDL made without GL. A window SDL makes
// for GL waits, before it maps, for the GL driver to load (tens of milliseconds of a software
// driver's relocations); this one maps at once with its visual, and the driver loads after.
class GlxContext : public GlContext {
 public:
  // Makes the context on the window's own visual and makes it current on this thread. Throws
  // std::runtime_error saying why when the window is not an X11 one, or its display offers no
  // double-buffered RGB visual of that kind (with a 24-bit depth buffer when asked) or no GL ES
  // 3.0 context through GLX. A window `coloured` with the scene's colour until a frame shows
  // loses it at the first swap, so that a resize keeps the frame in place instead of clearing it.
  GlxContext(SDL_Window* window, bool depthBuffer, bool coloured);
  ~GlxContext() override;
  GlxContext(const GlxContext&) = delete;
  GlxContext& operator=(const GlxContext&) = delete;

  void swap() override;
  std::optional<std::string> setSwapInterval(int interval) override;

 private:
  struct Handles;
  std::unique_ptr<Handles> handles_;
  SDL_Window* coloured_;  // the window while it still shows its colour, else null
};

}  // namespace engine::sdl
