#include "preview/set_texture.h"

#include "preview/save_texture_scene.h"
#include "program/scene_wiring.h"

namespace Program {

void SetTexture::onStart() {
  SceneReferences(*this, "scenes/preview_scene.cpp").Need("renderers", renderers).Check();
  // One texture for all of them; with nothing handed over, none, and the character shows bare.
  engine::TexturePtr texture = SaveTextureScene::GetTexture();
  for (engine::MeshRenderer* renderer : renderers) {
    renderer->material.mainTexture = texture;
    renderer->material.setTexture("_EmissionMap", texture);
  }
}

}  // namespace Program
