#include "app/window_app.h"

#include <algorithm>
#include <optional>
#include <thread>
#include <utility>

#include "engine/graphics/camera.h"

namespace app {

namespace {

bool followsWindow(WindowApp::ScreenSize size) { return size == WindowApp::ScreenSize::FollowWindow; }

// What the scene's camera clears its frames to; none without a scene or a camera.
std::optional<engine::Color> backgroundOf(const engine::Runtime& runtime) {
  if (runtime.scene() == nullptr) return std::nullopt;
  for (const engine::Camera* camera : runtime.scene()->componentsOfType<engine::Camera>()) {
    if (camera->isActiveAndEnabled())
      return engine::Color{camera->background.x, camera->background.y, camera->background.z, 1};
  }
  return std::nullopt;
}

}  // namespace

// A screen of the window's size is drawn straight into the window; another size is drawn apart
// and shown scaled.
WindowApp::WindowApp(engine::Runtime& runtime, ScreenSize screenSize, bool vsync,
                     engine::TexturePtr icon)
    : runtime_(runtime),
      platform_(runtime, {.screenFollowsWindow = followsWindow(screenSize),
                          .depthBuffer = followsWindow(screenSize),
                          .vsync = vsync,
                          .icon = std::move(icon),
                          .background = backgroundOf(runtime)}),
      renderer_(followsWindow(screenSize) ? engine::gl::Renderer::Target::Window
                                          : engine::gl::Renderer::Target::OwnPicture) {
  runtime_.setRenderer(&renderer_);
}

// The runtime is only referenced and outlives this object, so it must let go of the renderer
// before the members are destroyed.
WindowApp::~WindowApp() { runtime_.setRenderer(nullptr); }

void WindowApp::frame(float deltaTime) {
  bool input = platform_.pumpEvents();
  runtime_.frame(deltaTime);
  platform_.showTitle();
  platform_.updateSound();
  bool drawn = renderer_.stats().drawn;
  swapped_ = drawn || platform_.takeExposed();
  if (swapped_) {
    engine::Screen window = platform_.drawableSize();
    renderer_.present(window.width, window.height);
    platform_.swapBuffers();
  }
  bool quiet = !input && !drawn && !runtime_.input().hasQueuedEvents();
  quietFrames_ = quiet ? quietFrames_ + 1 : 0;
}

void WindowApp::timedFrame() {
  auto now = Clock::now();
  // Nothing happened during a rest: the time slept is not the program's to catch up on, unless
  // something asked to wake within it.
  if (atRest() && lastFrame_ && !runtime_.wakeRequested()) {
    *lastFrame_ = now - std::chrono::duration_cast<Clock::duration>(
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
  // A wake asked for in 2.5 seconds gives a rest of 0.1, so it is reached through several short
  // rests with a frame after each.
  return std::min(*wake, kMaxFrameSeconds);
}

void WindowApp::waitForRefresh() const {
  if (!lastFrame_ || (swapped_ && platform_.swapWaitsForRefresh())) return;
  // Asked each time: the window may have moved to another display.
  auto refresh = std::chrono::duration<double>(platform_.refreshSeconds());
  std::this_thread::sleep_until(*lastFrame_ + std::chrono::duration_cast<Clock::duration>(refresh));
}

void WindowApp::runUntilQuit() {
  while (!runtime_.quitRequested()) {
    if (idle()) {
      platform_.waitForEvent(restTimeout());
    } else {
      waitForRefresh();
    }
    timedFrame();
  }
}

}  // namespace app
