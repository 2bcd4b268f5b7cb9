/*
 * Converts colours between floats and bytes, one channel at a time.
 */
#include "engine/graphics/color.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Halves round up: 0.5 gives 127.5 and so 128; infinity is capped to 255.
std::uint8_t quantise(float v) {
  if (!(v > 0)) return 0;  // also NaN
  return static_cast<std::uint8_t>(std::lround(std::min(v, 1.0f) * 255.0f));
}
}  // namespace

Color32 toColor32(Color c) { return {quantise(c.r), quantise(c.g), quantise(c.b), quantise(c.a)}; }

Color toColor(Color32 c) { return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f}; }

}  // namespace engine
