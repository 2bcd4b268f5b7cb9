/*
 * Joins the window, its events, the clipboard and the sound to one runtime, mostly by passing
 * calls on to the parts. The runtime holds a pointer to the clipboard and a callback into this
 * object, so the destructor takes both back. The caller drives it frame by frame: pump events,
 * update the sound, swap.
 */
#include "engine/backend/sdl/platform.h"

#include <SDL.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/backend/sdl/audio_output.h"
#include "engine/backend/sdl/event_pump.h"
#include "engine/backend/sdl/window.h"

namespace engine::sdl {

namespace {

// The system's clipboard, through SDL.
class SystemClipboard : public Clipboard {
 public:
  std::string text() const override {
    char* held = SDL_GetClipboardText();
    std::string copy = held != nullptr ? held : "";
    SDL_free(held);
    return copy;
  }
  void setText(const std::string& text) override { SDL_SetClipboardText(text.c_str()); }
};

}  // namespace

struct Platform::Parts {
  // The event pump keeps a reference to the window, so the window must be declared, and so made,
  // before it.
  Parts(Runtime& runtime, const WindowSettings& settings)
      : window(settings),
        events(runtime, window, settings.screenFollowsWindow),
        soundAfterFirstGesture(settings.soundAfterFirstGesture) {
    if (!soundAfterFirstGesture) audio.emplace();
  }
  Window window;
  EventPump events;
  bool soundAfterFirstGesture;
  std::optional<AudioOutput> audio;
  SystemClipboard clipboard;
};

Platform::Platform(Runtime& runtime, const WindowSettings& settings)
    : runtime_(runtime), parts_(std::make_unique<Parts>(runtime, settings)) {
  if (settings.screenFollowsWindow) runtime.screen() = parts_->window.drawableSize();
  runtime.setClipboard(&parts_->clipboard);
  runtime.setSceneEnding([this](const Scene& scene) {
    if (parts_->audio) parts_->audio->release(scene, runtime_.time().time);
  });
}

Platform::~Platform() {
  // The order matters: the runtime lets go of what lies in the parts, then the parts close their
  // SDL objects, and only then does SDL itself end.
  runtime_.setClipboard(nullptr);
  runtime_.setSceneEnding(nullptr);
  parts_.reset();
  SDL_Quit();
}

bool Platform::pumpEvents() { return parts_->events.pump(); }

void Platform::showTitle() { parts_->window.showTitle(runtime_.windowTitle()); }

bool Platform::eventWaiting() const {
  // SDL_HasEvents looks only at SDL's queue, so the system's events are gathered into it first.
  SDL_PumpEvents();
  return SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_TRUE;
}

void Platform::waitForEvent(std::optional<float> timeoutSeconds) const {
  if (timeoutSeconds) {
    // Rounded up, so that a short wait such as 0.0004 s sleeps 1 ms and not 0, which would return
    // at once.
    SDL_WaitEventTimeout(nullptr, static_cast<int>(std::ceil(*timeoutSeconds * 1000)));
  } else {
    SDL_WaitEvent(nullptr);
  }
}

bool Platform::takeExposed() { return parts_->events.takeExposed(); }

void Platform::updateSound() {
  // Where sound waits for a gesture, this is the place that makes the output, on the first update
  // after one.
  if (!parts_->audio && parts_->events.sawUserGesture()) parts_->audio.emplace();
  if (!parts_->audio) return;
  if (const Scene* scene = runtime_.scene()) parts_->audio->follow(*scene, runtime_.time().time);
}

bool Platform::soundIsOn() const { return parts_->audio && parts_->audio->hasDevice(); }

Screen Platform::drawableSize() const { return parts_->window.drawableSize(); }

void Platform::swapBuffers() { parts_->window.swap(); }

bool Platform::swapWaitsForRefresh() const { return parts_->window.swapWaitsForRefresh(); }

double Platform::refreshSeconds() const { return parts_->window.refreshSeconds(); }

}  // namespace engine::sdl
