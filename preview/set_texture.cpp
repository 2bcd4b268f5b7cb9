#include "preview/set_texture.h"

#include "preview/save_texture_scene.h"

namespace Program {

void SetTexture::onStart() {
  // One texture for all of them; with nothing handed over, none, and the character shows bare.
  engine::TexturePtr texture = SaveTextureScene::GetTexture();
  for (engine::MeshRenderer* renderer : renderers) {
    renderer->material.mainTexture = texture;
    renderer->material.setTexture("_EmissionMap", texture);
  }
}

}  // namespace Program
