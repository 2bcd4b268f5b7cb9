#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/runtime.h"
#include "engine/graphics/texture.h"

namespace engine::gl {

// Draws frames with GL ES 3.0 (WebGL 2 on the web): the scene's meshes through its first active
// camera, then its user interface on top. A frame is drawn into a picture of its own, which
// present() shows in the window and readPixels() reads back. Create it, use it and destroy it
// while the context that the window made is current. A frame that would look exactly as the last
// one drawn is not drawn again.
class Renderer final : public FrameRenderer {
 public:
  Renderer();
  ~Renderer() override;

  void render(Scene& scene, const Screen& screen) override;
  // Shows the last frame in the window's framebuffer, whose size is given in pixels.
  void present(int windowWidth, int windowHeight) const;
  // The last frame, bottom row first; throws std::logic_error before the first frame.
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
