/*
 * Ties one swatch to one slot of a colour row: Init paints the swatch at once, then the row's
 * change event repaints it when that slot changes.
 */
#include "palettes/color_item.h"

#include "program/color_palitra.h"
#include "program/holder.h"
#include "program/scene_wiring.h"

namespace Program::UI {

void ColorItem::onCreate() {
  SceneReferences(*this, "scenes/editor_panels.cpp")
      .Need("button", button)
      .Need("image", image)
      .Check();
}

void ColorItem::Init(ColorPalitra& colors, int index) {
  shown = &colors;
  slot = index;
  button->onClick.add([this] {
    // Clicks count only while the row shown is the registered one.
    if (shown == Holder<ColorPalitra>::Get()) shown->Take(slot);
  });
  colors.EditSlotColor.add(this, &ColorItem::ShowColor);
  ShowColor(slot);
}

void ColorItem::ShowColor(int changed) {
  if (changed == slot) image->color = shown->GetColor(slot);
}

}  // namespace Program::UI
