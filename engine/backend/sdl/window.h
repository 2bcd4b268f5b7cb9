#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/backend/sdl/gl_context.h"
#include "engine/backend/sdl/platform.h"
#include "engine/graphics/texture.h"
#include "engine/math/vector.h"

namespace engine::sdl {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
// The picture as an SDL surface of its size, top row first, for the calls that take one; none
// when SDL cannot make one.
SurfacePtr surfaceOf(const Texture& picture);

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
  // Shows the title (in a browser, the tab's) when it differs from the one shown.
  void showTitle(const std::string& title);
  // Whether a swap waits for the display's refresh.
  bool swapWaitsForRefresh() const { return vsync_; }
  // The time between two refreshes of the display the window is on; 1/60 s where SDL cannot say.
  double refreshSeconds() const;

 private:
  // A window with SDL's own GL context in it.
  void openForSdlContext(const WindowSettings& settings);
  // A resizable window with the settings' title and icon, and these flags of SDL's besides.
  void open(const WindowSettings& settings, Uint32 flags);

  SDL_Window* window_ = nullptr;
  std::string title_;
  std::unique_ptr<GlContext> context_;
  bool vsync_ = false;
  // The desktop's own scale, where SDL's drawable does not show it.
  std::optional<float> desktopScale_;
};

}  // namespace engine::sdl
