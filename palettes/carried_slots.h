#pragma once

#include <optional>
#include <vector>

#include "engine/core/run_state.h"
#include "engine/graphics/color.h"
#include "program/color_palitra.h"

namespace Program::UI {

// The slots' colours and the selected slot for the rest of the run: loading a scene destroys the
// tool panel, and the editor scene shows them again when it comes back (from the preview, from
// the main menu), instead of the first built-in palette.
class CarriedSlots {
 public:
  CarriedSlots() = delete;

  struct Slots {
    std::vector<engine::Color> colors;
    int current = 0;
  };

  static void Keep(const ColorPalitra& slots) { kept() = Slots{slots.Colors(), slots.Current()}; }
  static const Slots* Find() { return kept() ? &*kept() : nullptr; }

 private:
  static std::optional<Slots>& kept() {
    return engine::RunState::Current().get<std::optional<Slots>>();
  }
};

}  // namespace Program::UI
