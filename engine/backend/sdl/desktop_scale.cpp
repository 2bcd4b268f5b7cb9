#include "engine/backend/sdl/desktop_scale.h"

#include <cstdlib>
#include <string>
#include <string_view>

#ifdef BLOCKPAINT_HAS_X11
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#endif

namespace engine::sdl {

namespace {

// The number a text starts with (blanks first are passed over), whatever follows it.
std::optional<float> number(std::string_view text) {
  std::string copy(text);  // strtof reads up to a terminator
  char* end = nullptr;
  float value = std::strtof(copy.c_str(), &end);
  if (end == copy.c_str()) return {};
  return value;
}

std::optional<float> sensible(std::optional<float> scale) {
  if (!scale || !(*scale >= 0.5f && *scale <= 8)) return {};
  return scale;
}

std::optional<float> fromVariable(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? sensible(number(value)) : std::nullopt;
}

// "Xft.dpi:\t192" among the X server's resources, as desktops set it for their scale; 96 is 1.
std::optional<float> xftScale([[maybe_unused]] SDL_Window* window) {
#ifdef BLOCKPAINT_HAS_X11
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
    return {};
  const char* resources = XResourceManagerString(info.info.x11.display);
  if (resources == nullptr) return {};
  constexpr std::string_view kKey = "Xft.dpi:";
  std::string_view rest(resources);
  while (!rest.empty()) {
    std::size_t end = rest.find('\n');
    std::string_view line = rest.substr(0, end);
    if (line.starts_with(kKey)) {
      std::optional<float> dpi = number(line.substr(kKey.size()));
      return dpi ? sensible(*dpi / 96) : std::nullopt;
    }
    if (end == std::string_view::npos) break;
    rest.remove_prefix(end + 1);
  }
#endif
  return {};
}

}  // namespace

std::optional<float> desktopScale(SDL_Window* window) {
  if (std::optional<float> xft = xftScale(window)) return xft;
  if (std::optional<float> gdk = fromVariable("GDK_SCALE")) return gdk;
  return fromVariable("QT_SCALE_FACTOR");
}

}  // namespace engine::sdl
