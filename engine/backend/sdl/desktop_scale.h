#pragma once

#include <SDL.h>

#include <optional>

namespace engine::sdl {

// How much the desktop enlarges its interface, for a window whose drawable SDL does not enlarge
// itself (X11): the X server's Xft.dpi over 96, then GDK_SCALE, then QT_SCALE_FACTOR, the first
// that is set and sensible (0.5 to 8); none without any of them.
std::optional<float> desktopScale(SDL_Window* window);

}  // namespace engine::sdl
