#include "app/window_app.h"

#include <algorithm>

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

void WindowApp::timedFrame() {
  auto now = std::chrono::steady_clock::now();
  float deltaTime = lastFrame_ ? std::chrono::duration<float>(now - *lastFrame_).count() : 0;
  lastFrame_ = now;
  frame(std::min(deltaTime, kMaxFrameSeconds));
}

void WindowApp::runUntilQuit() {
  while (!runtime_.quitRequested()) timedFrame();
}

}  // namespace app
