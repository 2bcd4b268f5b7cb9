#include "engine/backend/web/touch_input.h"

#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

namespace engine::web {

namespace {

// What a listener passes for each finger that changed.
enum class Change { Down = 0, Moved = 1, Up = 2 };

// The finger's place as a share of the canvas from its top-left, as SDL gives it. The page's
// default goes for a finger that lands (no scrolling or zooming of the page, no mouse events made
// of it) and for one that lifts, as with SDL's own listeners.
// The JavaScript inside is not C++: the formatter must leave it alone.
// clang-format off
EM_JS(void, listenForTouches, (), {
  const canvas = Module.canvas;
  const pass = function(event, change) {
    const box = canvas.getBoundingClientRect();
    const width = box.width > 0 ? box.width : 1;
    const height = box.height > 0 ? box.height : 1;
    for (const touch of event.changedTouches) {
      _blockpaint_touch(change, touch.identifier, (touch.clientX - box.left) / width,
                        (touch.clientY - box.top) / height);
    }
  };
  canvas.addEventListener("touchstart", function(event) {
    pass(event, 0);
    event.preventDefault();
  }, {passive : false});
  canvas.addEventListener("touchmove", function(event) { pass(event, 1); }, {passive : true});
  const lift = function(event) {
    pass(event, 2);
    event.preventDefault();
  };
  canvas.addEventListener("touchend", lift, {passive : false});
  canvas.addEventListener("touchcancel", lift, {passive : false});
});
// clang-format on

constexpr SDL_TouchID kCanvasTouch = 1;

}  // namespace

void takeOverTouches() {
  const char* canvas = "#canvas";  // where SDL put its listeners
  emscripten_set_touchstart_callback(canvas, nullptr, EM_FALSE, nullptr);
  emscripten_set_touchmove_callback(canvas, nullptr, EM_FALSE, nullptr);
  emscripten_set_touchend_callback(canvas, nullptr, EM_FALSE, nullptr);
  emscripten_set_touchcancel_callback(canvas, nullptr, EM_FALSE, nullptr);
  listenForTouches();
}

}  // namespace engine::web

extern "C" EMSCRIPTEN_KEEPALIVE void blockpaint_touch(int change, int finger, float x, float y) {
  using engine::web::Change;
  SDL_Event event{};
  switch (static_cast<Change>(change)) {
    case Change::Down:
      event.type = SDL_FINGERDOWN;
      break;
    case Change::Moved:
      event.type = SDL_FINGERMOTION;
      break;
    case Change::Up:
      event.type = SDL_FINGERUP;
      break;
    default:
      return;
  }
  event.tfinger.touchId = engine::web::kCanvasTouch;
  event.tfinger.fingerId = finger;
  event.tfinger.x = x;
  event.tfinger.y = y;
  event.tfinger.pressure = 1;
  SDL_PushEvent(&event);
}
