#include "engine/backend/web/main_loop_rest.h"

#include <emscripten.h>

#include <cmath>

namespace engine::web {

namespace {

bool resting = false;
bool watching = false;

// Capturing on the window, each event wakes the loop before SDL's own handlers queue it.
// The JavaScript inside is not C++: the formatter must leave it alone.
// clang-format off
EM_JS(void, watchForInput, (), {
  const types = ["pointerdown", "pointermove", "pointerup", "pointercancel", "touchstart",
                 "touchmove", "touchend", "touchcancel", "mousedown", "mousemove", "mouseup",
                 "wheel", "keydown", "keyup", "input", "compositionend", "focus", "blur",
                 "resize", "visibilitychange", "fullscreenchange", "orientationchange"];
  for (const type of types) {
    window.addEventListener(type, function() { _blockpaint_wake(); }, {capture : true, passive : true});
  }
});
// clang-format on

void wakeLater(void*) { wake(); }

}  // namespace

void rest(std::optional<float> timeoutSeconds) {
  if (timeoutSeconds) {
    emscripten_async_call(wakeLater, nullptr, static_cast<int>(std::ceil(*timeoutSeconds * 1000)));
  }
  if (resting) return;
  if (!watching) {
    watchForInput();
    watching = true;
  }
  resting = true;
  emscripten_pause_main_loop();
}

void wake() {
  if (!resting) return;
  resting = false;
  emscripten_resume_main_loop();
}

}  // namespace engine::web

extern "C" EMSCRIPTEN_KEEPALIVE void blockpaint_wake() { engine::web::wake(); }
