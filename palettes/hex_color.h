#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/graphics/color.h"

namespace Program::UI {

// A colour as the hex field shows it: "#RRGGBB", or "#RRGGBBAA" when it is not opaque, in
// 8-bit channels, upper case.
std::string HexOf(engine::Color color);

// A colour typed by hand: "#RGB", "#RRGGBB" or "#RRGGBBAA", with or without the '#', any case,
// blanks around it allowed. Anything else is none.
std::optional<engine::Color> ParseHexColor(std::string_view text);

}  // namespace Program::UI
