#include "preview/save_texture_scene.h"

#include "engine/core/run_state.h"
#include "engine/graphics/png.h"

namespace Program {

SaveTextureScene::Stored& SaveTextureScene::stored() {
  return engine::RunState::Current().get<Stored>();
}

void SaveTextureScene::SaveTexutre(const engine::Texture& texture, Editor::SkinArms arms) {
  stored() = {engine::png::encode(texture), {texture.width(), texture.height()}, arms};
}

engine::TexturePtr SaveTextureScene::GetTexture() {
  const Stored& picture = stored();
  if (picture.textureByte.empty()) return nullptr;
  auto texture = std::make_shared<engine::Texture>(picture.size.x, picture.size.y);
  // The bytes are our own encoding; should they ever not decode, the texture keeps its fresh
  // pixels.
  engine::png::decodeInto(picture.textureByte, *texture);
  texture->setFilterMode(engine::FilterMode::Point);
  texture->apply();
  return texture;
}

}  // namespace Program
