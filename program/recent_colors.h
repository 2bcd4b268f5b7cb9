#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/graphics/color.h"

namespace Program::UI {

// The last few distinct colours painted with, the newest first. Kept for the whole run (in its
// state, and in the options file between runs), like the language.
class RecentColors {
 public:
  static constexpr std::size_t kMax = 8;

  static RecentColors& Kept();

  // Raised after the list changed.
  engine::Event<> EditRecent;

  const std::vector<engine::Color>& Colors() const { return colors; }
  // Puts the colour first; an equal one (in 8-bit channels) moves there instead of repeating.
  void Use(engine::Color color);
  // Replaces the whole list, cut to kMax, without repeats.
  void Set(const std::vector<engine::Color>& list);

 private:
  std::vector<engine::Color> colors;
};

}  // namespace Program::UI
