#pragma once

#include <cstdint>

namespace engine {

// Four floats, nominally 0..1. Nothing clamps them; textures quantise when written.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;
  friend bool operator==(Color, Color) = default;
};

struct Color32 {
  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
  friend bool operator==(Color32, Color32) = default;
};

// To 8 bits, rounding to nearest and clamping to 0..255.
Color32 toColor32(Color c);
// Each channel n / 255.
Color toColor(Color32 c);

}  // namespace engine
