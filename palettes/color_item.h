#pragma once

#include "engine/core/component.h"
#include "engine/graphics/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Program::UI {

class ColorPalitra;

// One colour slot: a swatch button whose image colour is the slot's colour.
class ColorItem : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  engine::ui::Button* button = nullptr;
  engine::ui::Image* image = nullptr;

  // Makes a click on the slot select it in the given holder.
  void Init(ColorPalitra& colorTake);
  engine::Color GetColor() const { return image->color; }
  void SetColor(engine::Color color) { image->color = color; }
};

}  // namespace Program::UI
