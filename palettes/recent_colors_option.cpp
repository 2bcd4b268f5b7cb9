/*
 * Flattens the kept recent colours into one float array and rebuilds them from it, so two colours
 * become eight floats in the order r, g, b, a.
 */
#include "palettes/recent_colors_option.h"

#include <string>

#include "engine/core/log.h"

namespace Program::UI {

Option::Boxed RecentColorsOption::GetOption() const {
  std::vector<float> channels;
  for (engine::Color c : RecentColors::Kept().Colors()) {
    channels.insert(channels.end(), {c.r, c.g, c.b, c.a});
  }
  return Option::Boxed(std::move(channels));
}

void RecentColorsOption::SetOption(const Option::Boxed& option) {
  // A value of another type throws here, before the kept list is touched.
  const std::vector<float>& channels = option.floatArray();
  std::vector<engine::Color> list;
  auto isChannel = [](float v) { return v >= 0 && v <= 1; };  // false for NaN too
  // Ten floats give the colours at 0 and 4; the two left over are reported below.
  for (std::size_t i = 0; i + 4 <= channels.size(); i += 4) {
    engine::Color c{channels[i], channels[i + 1], channels[i + 2], channels[i + 3]};
    if (isChannel(c.r) && isChannel(c.g) && isChannel(c.b) && isChannel(c.a)) {
      list.push_back(c);
    } else {
      engine::log::error("the options' recent colour " + std::to_string(i / 4) +
                         " is no colour and was left out");
    }
  }
  if (channels.size() % 4 != 0) {
    engine::log::error("the options' recent colours end in a part of a colour, left out");
  }
  RecentColors::Kept().Set(list);
}

}  // namespace Program::UI
