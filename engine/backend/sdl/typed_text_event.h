#pragma once

#include <SDL.h>

#include <memory>
#include <string>

namespace engine::sdl {

// Text typed outside SDL (the browser page's own text input) joins SDL's queue as an event of
// this kind, behind the keys that came before it, so that keys and text keep their order: keys
// "ab", the text "й", keys "cd" make "abйcd". The event pump takes it as typed text.
inline constexpr Sint32 kTypedTextCode = 0x74797065;

inline void pushTypedText(const char* utf8) {
  auto text = std::make_unique<std::string>(utf8);
  SDL_Event event{};
  event.type = SDL_USEREVENT;
  event.user.code = kTypedTextCode;
  event.user.data1 = text.get();
  if (SDL_PushEvent(&event) == 1) text.release();  // the pump frees it
}

}  // namespace engine::sdl
