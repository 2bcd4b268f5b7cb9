#pragma once

#include "engine/core/component.h"
#include "engine/graphics/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"

namespace Program::UI {

class ColorPalitra;

// One colour slot's swatch: its image shows the slot's colour in the colour slots, a click
// selects the slot there.
class ColorItem : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  engine::ui::Button* button = nullptr;
  engine::ui::Image* image = nullptr;

  // Shows the given slot of the colours and makes a click select it.
  void Init(ColorPalitra& colors, int slot);

 protected:
  void onCreate() override;

 private:
  void ShowColor(int changed);

  ColorPalitra* shown = nullptr;
  int slot = 0;
};

}  // namespace Program::UI
