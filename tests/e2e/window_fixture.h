#pragma once

#include <cstdlib>
#include <functional>

#include "engine/backend/sdl/platform.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/graphics/mesh.h"
#include "engine/graphics/texture.h"
#include "engine/render/gl/renderer.h"

namespace window_tests {

// A 2 × 2 square in the x–y plane facing +z, showing the whole texture.
inline engine::MeshPtr square() {
  return std::make_shared<engine::Mesh>(
      std::vector<engine::Vec3>{{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}},
      std::vector<engine::Vec2>{{0, 0}, {1, 0}, {1, 1}, {0, 1}},
      std::vector<int>{0, 1, 2, 0, 2, 3});
}

// The drivers that the tests use unless the environment names others: SDL's offscreen video (no
// display needed), Mesa's software GL (the same pixels on every machine) and SDL's dummy sound.
struct TestDrivers {
  TestDrivers() {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
  }
};

// A runtime drawing into a small real window with the GL renderer. The screen is the runtime's
// own; the window is of the screen's size unless another is given. The renderer draws into a
// picture of its own unless told to draw into the window.
struct WindowFixture : TestDrivers {
  using Target = engine::gl::Renderer::Target;

  explicit WindowFixture(engine::Screen screen = {64, 48}) : WindowFixture(screen, screen) {}
  WindowFixture(engine::Screen screen, engine::Screen window, Target target = Target::OwnPicture)
      : platform(runtime, {.width = window.width,
                           .height = window.height,
                           .screenFollowsWindow = false,
                           .depthBuffer = target == Target::Window,
                           .vsync = false}),
        renderer(target) {
    runtime.screen() = screen;
    runtime.setRenderer(&renderer);
  }
  ~WindowFixture() { runtime.setRenderer(nullptr); }

  // Loads a scene made by `build` and draws its first frame.
  void show(std::function<void(engine::Scene&)> build) {
    runtime.registerScene(0, std::move(build));
    runtime.loadSceneNow(0);
    draw();
  }
  void draw() {
    runtime.frame(1.0f / 60);
    frame = renderer.readPixels();
  }
  engine::Color32 pixel(int x, int y) const { return frame->getPixel32(x, y); }

  engine::Runtime runtime;
  engine::sdl::Platform platform;
  engine::gl::Renderer renderer;  // after the platform, whose context it needs
  engine::TexturePtr frame;
};

}  // namespace window_tests
