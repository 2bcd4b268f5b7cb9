#pragma once

#include <SDL.h>

#include "engine/backend/sdl/platform.h"
#include "engine/math/vector.h"

namespace engine::sdl {

// SDL's video with one window and its GL ES 3.0 context, current on this thread while it lives.
class Window {
 public:
  explicit Window(const WindowSettings& settings);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // In pixels.
  Screen drawableSize() const;
  // In the points that mouse events use.
  Vec2 pointSize() const;
  void swap();

 private:
  SDL_Window* window_ = nullptr;
  SDL_GLContext context_ = nullptr;
};

}  // namespace engine::sdl
