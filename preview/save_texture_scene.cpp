#include "preview/save_texture_scene.h"

#include "engine/graphics/png.h"

namespace Program {

void SaveTextureScene::SaveTexutre(const engine::Texture& texture, Editor::SkinArms shape) {
  arms = shape;
  size = {static_cast<float>(texture.width()), static_cast<float>(texture.height())};
  textureByte = engine::png::encode(texture);
}

engine::TexturePtr SaveTextureScene::GetTexture() {
  if (textureByte.empty()) return nullptr;
  auto texture =
      std::make_shared<engine::Texture>(static_cast<int>(size.x), static_cast<int>(size.y));
  // The bytes are our own encoding; should they ever not decode, the texture keeps its fresh
  // pixels.
  engine::png::decodeInto(textureByte, *texture);
  texture->setFilterMode(engine::FilterMode::Point);
  texture->apply();
  return texture;
}

}  // namespace Program
