/*
 * Holds the slot colours and the selected index, and raises its events after the change is made,
 * so listeners read the new state.
 */
#include "program/color_palitra.h"

#include <algorithm>
#include <cassert>

namespace Program::UI {

void ColorPalitra::SetSlots(int count) {
  if (count <= 0) return;
  colors.assign(static_cast<std::size_t>(count), engine::Color{0, 0, 0, 1});
  current = 0;
  for (int slot = 0; slot < count; ++slot) EditSlotColor.raise(slot);
  TakeItem.raise();
}

void ColorPalitra::Take(int slot) {
  assert(InRange(slot) && "a colour slot out of range");
  if (!InRange(slot)) return;
  current = slot;
  TakeItem.raise();
}

engine::Color ColorPalitra::GetColor(int slot) const {
  assert(InRange(slot) && "a colour slot out of range");
  // Where asserts are compiled out, a bad slot reads as opaque black.
  return InRange(slot) ? colors[static_cast<std::size_t>(slot)] : engine::Color{0, 0, 0, 1};
}

void ColorPalitra::SetColor(int slot, engine::Color color) {
  assert(InRange(slot) && "a colour slot out of range");
  if (!InRange(slot)) return;
  colors[static_cast<std::size_t>(slot)] = color;
  EditSlotColor.raise(slot);
}

void ColorPalitra::EditColor(engine::Color color) {
  // Before SetSlots there are no slots, and current, still 0, would be out of range.
  if (colors.empty()) return;
  SetColor(current, {color.r, color.g, color.b, 1});
}

void ColorPalitra::SetColors(const std::vector<engine::Color>& list) {
  // With 8 slots and 5 colours, slots 0 to 4 change, each with its own notice, and 5 to 7 keep
  // theirs.
  std::size_t n = std::min(colors.size(), list.size());
  for (std::size_t i = 0; i < n; ++i) SetColor(static_cast<int>(i), list[i]);
}

}  // namespace Program::UI
