#include "engine/render/gl/renderer.h"

#include <optional>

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
  TextureCache textures;
  MeshCache meshes;
  FrameTarget target;
  MeshPass meshPass;
  UiPass uiPass;
  Stats last;
  // Holds what it draws, so no texture of it dies and leaves its address to another.
  std::optional<DrawnFrame> drawn;
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::render(Scene& scene, const Screen& screen) {
  Passes& p = *passes_;
  p.last.drawn = false;
  if (screen.width <= 0 || screen.height <= 0) return;  // a minimised window shows nothing
  DrawnFrame next{screen.width, screen.height, p.meshPass.gather(scene, screen),
                  p.uiPass.gather(scene)};
  if (next != p.drawn) {
    p.last.drawn = true;
    p.target.bind(screen.width, screen.height);
    p.last.meshDrawCalls = p.meshPass.draw(next.meshes, p.textures, p.meshes);
    p.last.uiDrawCalls = p.uiPass.draw(next.ui, screen, p.textures);
    p.drawn = std::move(next);
  }
  p.textures.releaseUnused();
  p.meshes.releaseUnused();
  p.last.residentTextures = p.textures.residentCount();
  p.last.residentMeshes = p.meshes.residentCount();
}

void Renderer::present(int windowWidth, int windowHeight) const {
  passes_->target.present(windowWidth, windowHeight);
}

TexturePtr Renderer::readPixels() const { return passes_->target.readPixels(); }

Renderer::Stats Renderer::stats() const { return passes_->last; }

}  // namespace engine::gl
