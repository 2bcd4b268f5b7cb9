/*
 * Keeps a short list of distinct colours, newest first, in the run's state. Colours are compared
 * in 8-bit form, so shades that differ only by rounding count as one.
 */
#include "program/recent_colors.h"

#include <algorithm>

#include "engine/core/run_state.h"

namespace Program::UI {

namespace {

bool SameColor(engine::Color a, engine::Color b) {
  return engine::toColor32(a) == engine::toColor32(b);
}

}  // namespace

RecentColors& RecentColors::Kept() { return engine::RunState::Current().get<RecentColors>(); }

void RecentColors::Use(engine::Color color) {
  if (!colors.empty() && SameColor(colors.front(), color)) return;
  // Erasing before the insert moves a known colour: A, B, C becomes C, A, B when C is used.
  std::erase_if(colors, [&](engine::Color c) { return SameColor(c, color); });
  colors.insert(colors.begin(), color);
  if (colors.size() > kMax) colors.resize(kMax);
  EditRecent.raise();
}

void RecentColors::Set(const std::vector<engine::Color>& list) {
  colors.clear();
  for (engine::Color c : list) {
    bool repeated = std::any_of(colors.begin(), colors.end(),
                                [&](engine::Color kept) { return SameColor(kept, c); });
    if (!repeated && colors.size() < kMax) colors.push_back(c);
  }
  EditRecent.raise();
}

}  // namespace Program::UI
