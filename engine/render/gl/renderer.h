#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/graphics/texture.h"

namespace engine::gl {

// Draws frames with GL ES 3.0 (WebGL 2 on the web): the scene's meshes through its first active
// camera, then its user interface on top. Create it, use it and destroy it while the context that
// the window made is current. A frame that would look exactly as the last one drawn is not drawn
// again.
class Renderer final : public FrameRenderer {
 public:
  // Where frames are drawn.
  enum class Target {
    // A picture of the renderer's own, of the screen's size: present() shows it in a window of any
    // size, and readPixels() reads it back at any time.
    OwnPicture,
    // The window's framebuffer, which must have a depth buffer and the screen's size: no copy on
    // the way to the screen.
    Window,
  };

  explicit Renderer(Target target = Target::OwnPicture);
  ~Renderer() override;

  void render(Scene& scene, const Screen& screen) override;
  // Makes the window's framebuffer, whose size is given in pixels, hold the last frame, so that
  // the window can show it: a frame drawn into the window already does, unless the window has
  // shown it since (then it is drawn again).
  void present(int windowWidth, int windowHeight);
  // The last frame, bottom row first; throws std::logic_error before the first frame. Drawing
  // into the window, it is what the window's framebuffer holds until the window shows it.
  TexturePtr readPixels() const;

  // What the last frame drawn took, and what the renderer holds on the GPU.
  struct Stats {
    bool drawn = false;  // whether the last frame was drawn, or looked as the one before
    int meshDrawCalls = 0;
    int uiDrawCalls = 0;
    std::size_t residentTextures = 0;
    std::size_t residentMeshes = 0;
  };
  Stats stats() const;

 private:
  struct Passes;
  std::unique_ptr<Passes> passes_;
};

}  // namespace engine::gl
