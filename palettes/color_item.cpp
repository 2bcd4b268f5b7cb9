#include "palettes/color_item.h"

#include "palettes/color_palitra.h"

namespace Program::UI {

void ColorItem::Init(ColorPalitra& colorTake) {
  button->onClick.add([this, &colorTake] { colorTake.Take(this); });
}

}  // namespace Program::UI
