/*
 * Converts between HSV and RGB by cutting the hue circle into six sectors, with one channel at its
 * highest in each.
 */
#include "palettes/hsv.h"

#include <algorithm>
#include <cmath>

namespace Program::UI {

engine::Color HsvToRgb(Hsv c) {
  if (c.s == 0) return {c.v, c.v, c.v, 1};
  if (c.v == 0) return {0, 0, 0, 1};
  // Hue 0.25 gives 1.5, so sector 1 and f = 0.5; at full saturation and value the result is {0.5,
  // 1, 0}.
  float sector = std::floor(6 * c.h);
  float f = 6 * c.h - sector;
  float p = c.v * (1 - c.s);
  float q = c.v * (1 - c.s * f);
  float t = c.v * (1 - c.s * (1 - f));
  switch (static_cast<int>(sector)) {
    case 0:
    case 6:
      return {c.v, t, p, 1};
    case 1:
      return {q, c.v, p, 1};
    case 2:
      return {p, c.v, t, 1};
    case 3:
      return {p, q, c.v, 1};
    case 4:
      return {t, p, c.v, 1};
    case 5:
    case -1:
      return {c.v, p, q, 1};
    default:
      return {0, 0, 0, 1};
  }
}

Hsv RgbToHsv(engine::Color c) {
  float v = std::max({c.r, c.g, c.b});
  if (v == 0) return {0, 0, 0};
  float d = v - std::min({c.r, c.g, c.b});
  float s = d / v;
  auto ratio = [d](float x) { return d == 0 ? 0.0f : x / d; };
  float h;
  if (c.b > c.g && c.b > c.r) {
    h = (4 + ratio(c.r - c.g)) / 6;
  } else if (c.g > c.r) {
    h = (2 + ratio(c.b - c.r)) / 6;
  } else {
    h = ratio(c.g - c.b) / 6;
  }
  // Between magenta and red the hue comes out negative: {1, 0, 0.5} gives -0.083, which wraps to
  // 0.917.
  if (h < 0) h += 1;
  return {h, s, v};
}

}  // namespace Program::UI
