#include "app/window_app.h"

#include <algorithm>
#include <utility>

namespace app {

WindowApp::WindowApp(engine::Runtime& runtime, ScreenSize screenSize, bool vsync,
                     engine::TexturePtr icon)
    : runtime_(runtime),
      platform_(runtime, {.screenFollowsWindow = screenSize == ScreenSize::FollowWindow,
                          .vsync = vsync,
                          .icon = std::move(icon)}) {
  runtime_.setRenderer(&renderer_);
}

WindowApp::~WindowApp() { runtime_.setRenderer(nullptr); }

void WindowApp::frame(float deltaTime) {
  bool input = platform_.pumpEvents();
  runtime_.frame(deltaTime);
  platform_.mixAudio();
  bool drawn = renderer_.stats().drawn;
  if (drawn || platform_.takeExposed()) {
    engine::Screen window = platform_.drawableSize();
    renderer_.present(window.width, window.height);
    platform_.swapBuffers();
  }
  bool quiet = !input && !drawn && !runtime_.input().hasQueuedEvents() && !platform_.soundPlaying();
  quietFrames_ = quiet ? quietFrames_ + 1 : 0;
}

void WindowApp::timedFrame() {
  auto now = std::chrono::steady_clock::now();
  // Nothing happened during a rest: the time slept is not the program's to catch up on, unless
  // something asked to wake within it.
  if (atRest() && lastFrame_ && !runtime_.wakeRequested()) {
    *lastFrame_ = now - std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<float>(lastDeltaTime_));
  }
  float deltaTime = lastFrame_ ? std::chrono::duration<float>(now - *lastFrame_).count() : 0;
  lastFrame_ = now;
  lastDeltaTime_ = std::min(deltaTime, kMaxFrameSeconds);
  frame(lastDeltaTime_);
}

bool WindowApp::idle() const {
  return atRest() && !runtime_.input().hasQueuedEvents() && !platform_.eventWaiting();
}

std::optional<float> WindowApp::restTimeout() const {
  std::optional<float> wake = runtime_.wakeRequested();
  if (!wake) return std::nullopt;
  return std::min(*wake, kMaxFrameSeconds);
}

void WindowApp::runUntilQuit() {
  while (!runtime_.quitRequested()) {
    if (idle()) platform_.waitForEvent(restTimeout());
    timedFrame();
  }
}

}  // namespace app
