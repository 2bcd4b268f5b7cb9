#pragma once

#include <SDL.h>

#include <map>
#include <utility>

#include "engine/backend/sdl/window.h"
#include "engine/core/runtime.h"

namespace engine::sdl {

// Turns the window's SDL events into the runtime's input events. Positions become screen pixels
// with the origin at the bottom-left; fingers get small ids that stay the same while they touch.
// The mouse events that SDL makes up from touches (and the touches it makes up from the mouse)
// are dropped, so each press counts once.
class EventPump {
 public:
  EventPump(Runtime& runtime, const Window& window, bool screenFollowsWindow);

  // Takes every pending event; returns whether there was any.
  bool pump();
  // Whether the window showed again since the last call, and must be shown its frame again.
  bool takeExposed() { return std::exchange(exposed_, false); }
  // Whether the user has touched, clicked or typed yet: browsers allow sound only after that.
  bool sawUserGesture() const { return sawUserGesture_; }

 private:
  void handle(const SDL_Event& event);
  Vec2 fromWindowPoint(float x, float y) const;
  Vec2 fromFinger(const SDL_TouchFingerEvent& finger) const;
  int fingerDown(const SDL_TouchFingerEvent& finger);

  Runtime& runtime_;
  const Window& window_;
  bool screenFollowsWindow_;
  std::map<std::pair<SDL_TouchID, SDL_FingerID>, int> fingers_;
  bool sawUserGesture_ = false;
  bool exposed_ = false;
};

}  // namespace engine::sdl
