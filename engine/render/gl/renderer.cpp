#include "engine/render/gl/renderer.h"

#include <optional>
#include <stdexcept>

#include "engine/render/gl/frame_target.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/gl/ui_pass.h"

namespace engine::gl {

// Everything a frame shows: a frame equal to the one drawn last looks the same.
struct DrawnFrame {
  int width = 0;
  int height = 0;
  MeshPass::Frame meshes;
  UiPass::Frame ui;
  friend bool operator==(const DrawnFrame&, const DrawnFrame&) = default;
};

struct Renderer::Passes {
  explicit Passes(Target drawingInto) : target(drawingInto) {}

  // Draws the frame into the target, and counts its draw calls.
  void draw(const DrawnFrame& frame) {
    if (target == Target::Window) {
      FrameTarget::bindWindow(frame.width, frame.height);
    } else {
      picture.bind(frame.width, frame.height);
    }
    last.meshDrawCalls = meshPass.draw(frame.meshes, textures, meshes);
    Screen screen{frame.width, frame.height};
    last.uiDrawCalls = uiPass.draw(frame.ui, screen, textures);
  }

  Target target;
  TextureCache textures;
  MeshCache meshes;
  FrameTarget picture;
  MeshPass meshPass;
  UiPass uiPass;
  Stats last;
  // Holds what it draws, so no texture of it dies and leaves its address to another.
  std::optional<DrawnFrame> drawn;
  // Whether the window's framebuffer holds the last frame: drawn into it since the window last
  // showed what it held.
  bool windowHoldsFrame = false;
};

Renderer::Renderer(Target target) : passes_(std::make_unique<Passes>(target)) {}

Renderer::~Renderer() = default;

void Renderer::render(Scene& scene, const Screen& screen) {
  Passes& p = *passes_;
  p.last.drawn = false;
  if (screen.width <= 0 || screen.height <= 0) return;  // a minimised window shows nothing
  DrawnFrame next{screen.width, screen.height, p.meshPass.gather(scene, screen),
                  p.uiPass.gather(scene)};
  if (next != p.drawn) {
    p.last.drawn = true;
    p.draw(next);
    p.drawn = std::move(next);
    p.windowHoldsFrame = p.target == Target::Window;
  }
  p.textures.releaseUnused();
  p.meshes.releaseUnused();
  p.last.residentTextures = p.textures.residentCount();
  p.last.residentMeshes = p.meshes.residentCount();
}

void Renderer::present(int windowWidth, int windowHeight) {
  Passes& p = *passes_;
  if (p.target == Target::OwnPicture) {
    p.picture.present(windowWidth, windowHeight);
    return;
  }
  // The window shows what it holds next, and may hold anything after: the next present draws the
  // frame again unless a new one is drawn first.
  if (!p.windowHoldsFrame && p.drawn) p.draw(*p.drawn);
  p.windowHoldsFrame = false;
}

TexturePtr Renderer::readPixels() const {
  const Passes& p = *passes_;
  if (p.target == Target::OwnPicture) return p.picture.readPixels();
  if (!p.drawn) throw std::logic_error("no frame has been drawn yet");
  return FrameTarget::readWindow(p.drawn->width, p.drawn->height);
}

Renderer::Stats Renderer::stats() const { return passes_->last; }

}  // namespace engine::gl
