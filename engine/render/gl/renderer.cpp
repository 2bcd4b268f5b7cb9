#include "engine/render/gl/renderer.h"

#include "engine/render/gl/frame_target.h"
#include "engine/render/gl/mesh_cache.h"
#include "engine/render/gl/mesh_pass.h"
#include "engine/render/gl/texture_cache.h"
#include "engine/render/gl/ui_pass.h"

namespace engine::gl {

struct Renderer::Passes {
  TextureCache textures;
  MeshCache meshes;
  FrameTarget target;
  MeshPass meshPass;
  UiPass uiPass;
  Stats last;
};

Renderer::Renderer() : passes_(std::make_unique<Passes>()) {}

Renderer::~Renderer() = default;

void Renderer::render(Scene& scene, const Screen& screen) {
  if (screen.width <= 0 || screen.height <= 0) return;  // a minimised window shows nothing
  Passes& p = *passes_;
  p.target.bind(screen.width, screen.height);
  p.last.meshDrawCalls = p.meshPass.draw(scene, screen, p.textures, p.meshes);
  p.last.uiDrawCalls = p.uiPass.draw(scene, screen, p.textures);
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
