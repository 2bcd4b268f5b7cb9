#pragma once

#include <SDL.h>

#include <optional>

#include "engine/graphics/color.h"

namespace engine::sdl {

// Sets the colour an X11 window shows where nothing has been drawn, or none, which leaves what
// was there (as SDL makes its windows: a resize then keeps the last frame rather than clearing
// it). False where the window is not an X11 one or its visual cannot show the colour.
bool setX11Background(SDL_Window* window, std::optional<Color> colour);

}  // namespace engine::sdl
