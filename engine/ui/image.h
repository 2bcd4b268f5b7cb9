#pragma once

#include "engine/core/component.h"
#include "engine/graphics/color.h"
#include "engine/graphics/texture.h"
#include "engine/ui/rect_transform.h"

namespace engine::ui {

// A picture cut from a texture: a rectangle of texels with a pivot, 100 texels a unit by default.
struct Sprite {
  TexturePtr texture;
  Rect texels;             // in texels, origin bottom-left
  Vec2 pivot{0.5f, 0.5f};  // share of the rectangle
  float pixelsPerUnit = 100;

  // The whole texture, pivot at the centre, 100 texels a unit.
  static Sprite whole(TexturePtr texture);
};

// A coloured rectangle, optionally showing a sprite tinted by the colour. It fills its
// RectTransform and, when raycastTarget is set, takes pointer presses for the widget it is on.
class Image : public Component {
 public:
  using Component::Component;

  Color color{1, 1, 1, 1};
  Sprite sprite;
  bool raycastTarget = true;

  RectTransform* rectTransform() const;
};

}  // namespace engine::ui
