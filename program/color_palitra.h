#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/graphics/color.h"

namespace Program::UI {

// The colours of the slots and which slot is selected: the brush paints with the selected
// slot's colour, the eyedropper and the picker write into it, the slot widgets show it. Two
// separate notices: one slot's colour changed, or another slot became the selected one.
class ColorPalitra {
 public:
  static constexpr const char* kName = "colour slots (ColorPalitra)";
  static constexpr const char* kMadeBy =
      "the tool panel, PalitraPanel, in scenes/editor_panels.cpp";

  // Raised with the slot whose colour changed.
  engine::Event<int> EditSlotColor;
  // Raised after another slot was selected (or the slots were set anew).
  engine::Event<> TakeItem;

  // Sets the number of slots, all opaque black, and selects the first; zero changes nothing.
  void SetSlots(int count);
  int Count() const { return static_cast<int>(colors.size()); }

  // Selects a slot; one out of range is a programmer's error and changes nothing.
  void Take(int slot);
  int Current() const { return current; }

  engine::Color GetColor(int slot) const;
  engine::Color GetCurrentColor() const { return GetColor(current); }
  void SetColor(int slot, engine::Color color);
  // Sets the selected slot's colour, opaque.
  void EditColor(engine::Color color);

  // Colours the first slots from the list, as many as both have; the selection stays.
  void SetColors(const std::vector<engine::Color>& list);
  const std::vector<engine::Color>& Colors() const { return colors; }

 private:
  bool InRange(int slot) const { return slot >= 0 && slot < Count(); }

  std::vector<engine::Color> colors;
  int current = 0;
};

}  // namespace Program::UI
