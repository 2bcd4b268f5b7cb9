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

// The sound context pulls its samples on the main thread even when they are silence: it sleeps
// with the loop. (SDL keeps it on Module.SDL2 once the sound device is open.)
EM_JS(void, setSoundAsleep, (int asleep), {
  const context = Module.SDL2 && Module.SDL2.audioContext;
  if (!context) return;
  if (asleep) {
    context.suspend();
  } else {
    context.resume();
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
  setSoundAsleep(1);
}

void wake() {
  if (!resting) return;
  resting = false;
  setSoundAsleep(0);
  emscripten_resume_main_loop();
}

}  // namespace engine::web

extern "C" EMSCRIPTEN_KEEPALIVE void blockpaint_wake() { engine::web::wake(); }
