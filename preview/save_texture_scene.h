#pragma once

#include <cstdint>
#include <vector>

#include "editor/skin_layout.h"
#include "engine/graphics/texture.h"
#include "engine/math/vector.h"

namespace Program {

// Carries the skin's picture from the editor to the preview scene and back: scene loads destroy
// every component, so the picture lives in the run's state, as PNG bytes, for the rest of the run.
class SaveTextureScene {
 public:
  SaveTextureScene() = delete;

  static void SaveTexutre(const engine::Texture& texture, Editor::SkinArms arms);
  // A new texture from the stored picture, or none when nothing was stored.
  static engine::TexturePtr GetTexture();
  // The arms the stored picture is drawn for, which the character wears.
  static Editor::SkinArms Arms() { return stored().arms; }

 private:
  struct Stored {
    std::vector<std::uint8_t> textureByte;
    engine::Vec2Int size;
    Editor::SkinArms arms = Editor::SkinArms::Classic;
  };
  static Stored& stored();
};

}  // namespace Program
