/*
 * Keeps the list of slot items and a pointer to the selected one, raising TakeItem when the
 * selection is set; the colours themselves are held by the items.
 */
#include "palettes/color_palitra.h"

#include <algorithm>

namespace Program::UI {

void ColorPalitra::SetItems(std::vector<ColorItem*> newItems) {
  if (newItems.empty()) return;
  items = std::move(newItems);
  thisItem = items.front();
  TakeItem.raise();
}

void ColorPalitra::Take(ColorItem* item) {
  thisItem = item;
  TakeItem.raise();
}

void ColorPalitra::SetPalitra(const ProjectPalitra& palitra) {
  // The shorter list decides: with 8 items and 5 colours, the last 3 items stay as they are.
  std::size_t n = std::min(items.size(), palitra.Colors.size());
  for (std::size_t i = 0; i < n; ++i) items[i]->SetColor(palitra.Colors[i]);
}

ProjectPalitra ColorPalitra::GetPalitra() const {
  ProjectPalitra palitra;
  for (const ColorItem* item : items) palitra.Colors.push_back(item->GetColor());
  return palitra;
}

void ColorPalitra::EditColor(engine::Color color) {
  thisItem->SetColor({color.r, color.g, color.b, 1});
}

}  // namespace Program::UI
