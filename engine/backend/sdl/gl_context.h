#pragma once

#include <optional>
#include <string>

namespace engine::sdl {

// The GL ES 3.0 context that draws into the window, current on the thread that made it.
class GlContext {
 public:
  virtual ~GlContext() = default;
  // Shows the frame drawn.
  virtual void swap() = 0;
  // 1 makes a swap wait for the display's refresh, 0 not. Says why when the display refuses.
  virtual std::optional<std::string> setSwapInterval(int interval) = 0;
};

}  // namespace engine::sdl
