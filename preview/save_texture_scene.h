#pragma once

#include <cstdint>
#include <vector>

#include "editor/skin_layout.h"
#include "engine/graphics/texture.h"
#include "engine/math/vector.h"

namespace Program {

// Carries the skin's picture from the editor to the preview scene and back: scene loads destroy
// every component, so the picture lives here, as PNG bytes, for the rest of the run.
class SaveTextureScene {
 public:
  SaveTextureScene() = delete;

  static void SaveTexutre(const engine::Texture& texture, Editor::SkinArms arms);
  // A new texture from the stored picture, or none when nothing was stored.
  static engine::TexturePtr GetTexture();
  // The arms the stored picture is drawn for, which the character wears.
  static Editor::SkinArms Arms() { return arms; }

 private:
  // Tests put the store back as a fresh run has it, so that tests in one process stay independent.
  friend struct SaveTextureSceneReset;

  static inline std::vector<std::uint8_t> textureByte;
  static inline engine::Vec2 size;
  static inline Editor::SkinArms arms = Editor::SkinArms::Classic;
};

}  // namespace Program
