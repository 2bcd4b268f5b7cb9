#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/graphics/color.h"
#include "palettes/color_item.h"
#include "palettes/palitra.h"

namespace Program::UI {

// The row of colour slots and which one is selected: the brush paints with the selected slot's
// colour, the eyedropper and the picker write into it.
class ColorPalitra {
 public:
  engine::Event<> TakeItem;

  // Takes the slots and selects the first; an empty list changes nothing.
  void SetItems(std::vector<ColorItem*> newItems);
  void Take(ColorItem* item);
  ColorItem* GetCurrentItem() const { return thisItem; }
  const std::vector<ColorItem*>& Items() const { return items; }
  // Colours the first slots from the palette; the selection stays.
  void SetPalitra(const ProjectPalitra& palitra);
  ProjectPalitra GetPalitra() const;
  // Sets the selected slot's colour, opaque.
  void EditColor(engine::Color color);

 private:
  std::vector<ColorItem*> items;
  ColorItem* thisItem = nullptr;
};

}  // namespace Program::UI
