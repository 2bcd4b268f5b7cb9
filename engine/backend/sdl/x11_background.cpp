#include "engine/backend/sdl/x11_background.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <bit>
#include <cmath>

namespace engine::sdl {

namespace {

// A channel's value in the bits of a pixel that its mask picks.
unsigned long channel(float value, unsigned long mask) {
  if (mask == 0) return 0;
  int shift = std::countr_zero(mask);
  unsigned long largest = mask >> shift;
  auto scaled = static_cast<unsigned long>(
      std::lround(std::clamp(value, 0.0f, 1.0f) * static_cast<float>(largest)));
  return scaled << shift;
}

}  // namespace

bool setX11Background(SDL_Window* window, std::optional<Color> colour) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  Display* display = info.info.x11.display;
  ::Window xwindow = info.info.x11.window;
  if (!colour) {
    XSetWindowBackgroundPixmap(display, xwindow, None);
    return true;
  }
  XWindowAttributes attributes;
  if (XGetWindowAttributes(display, xwindow, &attributes) == 0) return false;
  // Pixels of these classes hold the channels in their masks' bits (SDL gives a DirectColor
  // window a colour map that passes them on unchanged).
  const Visual* visual = attributes.visual;
  if (visual->c_class != TrueColor && visual->c_class != DirectColor) return false;
  XSetWindowBackground(display, xwindow,
                       channel(colour->r, visual->red_mask) |
                           channel(colour->g, visual->green_mask) |
                           channel(colour->b, visual->blue_mask));
  return true;
}

}  // namespace engine::sdl
