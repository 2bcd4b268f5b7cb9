/*
 * Turns colours into hex text and back through 8-bit channels. HexOf adds the alpha digits only
 * when they are needed; ParseHexColor strips blanks and the '#', then checks length and digits
 * before it converts anything.
 */
#include "palettes/hex_color.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace Program::UI {

namespace {

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Marks a character that is no hex digit, on which ParseHexColor rejects the text.
  return -1;
}

}  // namespace

std::string HexOf(engine::Color color) {
  engine::Color32 c = engine::toColor32(color);
  // Room for the '#', eight digits and the closing zero.
  char text[10];
  if (c.a == 255) {
    std::snprintf(text, sizeof text, "#%02X%02X%02X", c.r, c.g, c.b);
  } else {
    std::snprintf(text, sizeof text, "#%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
  }
  return text;
}

std::optional<engine::Color> ParseHexColor(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t')) text.remove_suffix(1);
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 3 && text.size() != 6 && text.size() != 8) return std::nullopt;
  if (!std::all_of(text.begin(), text.end(), [](char c) { return DigitValue(c) >= 0; })) {
    return std::nullopt;
  }
  // Alpha starts at 255, so three or six digits give an opaque colour.
  std::array<int, 4> channel{0, 0, 0, 255};
  if (text.size() == 3) {
    // Each digit stands for itself twice: "F80" is "FF8800".
    for (std::size_t i = 0; i < 3; ++i) channel[i] = DigitValue(text[i]) * 17;
  } else {
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
      // The first digit counts sixteens: "F8" is 15 * 16 + 8 = 248.
      channel[i] = DigitValue(text[2 * i]) * 16 + DigitValue(text[2 * i + 1]);
    }
  }
  return engine::toColor(engine::Color32{
      static_cast<std::uint8_t>(channel[0]), static_cast<std::uint8_t>(channel[1]),
      static_cast<std::uint8_t>(channel[2]), static_cast<std::uint8_t>(channel[3])});
}

}  // namespace Program::UI
