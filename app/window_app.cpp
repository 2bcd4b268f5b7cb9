#include "app/window_app.h"

#include <algorithm>
#include <chrono>

namespace app {

WindowApp::WindowApp(engine::Runtime& runtime, ScreenSize screenSize, bool vsync)
    : runtime_(runtime),
      platform_(runtime,
                {.screenFollowsWindow = screenSize == ScreenSize::FollowWindow, .vsync = vsync}) {
  runtime_.setRenderer(&renderer_);
}

WindowApp::~WindowApp() { runtime_.setRenderer(nullptr); }

void WindowApp::frame(float deltaTime) {
  platform_.pumpEvents();
  runtime_.frame(deltaTime);
  platform_.mixAudio();
  engine::Screen window = platform_.drawableSize();
  renderer_.present(window.width, window.height);
  platform_.swapBuffers();
}

void WindowApp::runUntilQuit() {
  using Clock = std::chrono::steady_clock;
  Clock::time_point last = Clock::now();
  float deltaTime = 0;
  while (!runtime_.quitRequested()) {
    frame(deltaTime);
    Clock::time_point now = Clock::now();
    deltaTime = std::min(std::chrono::duration<float>(now - last).count(), kMaxFrameSeconds);
    last = now;
  }
}

}  // namespace app
