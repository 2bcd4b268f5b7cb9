#pragma once

#include "engine/graphics/color.h"
#include "engine/math/vector.h"

namespace Program::UI {

struct Hsv {
  float h = 0;
  float s = 0;
  float v = 0;
};

// The hexcone conversions, in single precision: hue 0 and hue 1 are both red; alpha is 1.
engine::Color HsvToRgb(Hsv hsv);
Hsv RgbToHsv(engine::Color rgb);

}  // namespace Program::UI
