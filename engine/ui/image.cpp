/*
 * Makes whole-texture sprites and finds the rectangle an image fills.
 */
#include "engine/ui/image.h"

#include "engine/core/game_object.h"

namespace engine::ui {

Sprite Sprite::whole(TexturePtr texture) {
  Sprite s;
  // A null texture leaves the texel rectangle at its default.
  if (texture) {
    s.texels = {{0, 0},
                {static_cast<float>(texture->width()), static_cast<float>(texture->height())}};
  }
  // Moved last, after its size was read.
  s.texture = std::move(texture);
  return s;
}

RectTransform* Image::rectTransform() const { return gameObject().getComponent<RectTransform>(); }

}  // namespace engine::ui
