#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <variant>
#include <vector>

#include "engine/graphics/texture.h"

namespace engine::png {

// A PNG's rows run top-down; a texture's bottom-up. Both functions flip.
std::vector<std::uint8_t> encode(const Texture& texture);

struct DecodeError {
  std::string message;
  bool tooLarge = false;  // the header promises a picture beyond the size asked for
};

// The largest picture side the program decodes at all: its own pictures (the icon sheet) fit.
inline constexpr int kMaxSide = 2048;

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgbaBottomUp;
};

// Decodes any PNG into an RGBA 8-bit picture. Bytes that are not a PNG, or a damaged one, give an
// error, never a crash. A picture whose header gives a side larger than maxSide is refused from
// the header alone, before anything is decoded or allocated for it: a small file can promise a
// huge picture.
std::variant<Image, DecodeError> decode(std::span<const std::uint8_t> bytes,
                                        int maxSide = kMaxSide);

// Decodes into an existing texture, which takes the picture's size (as loading a file replaces a
// texture's content). On error the texture is unchanged.
bool decodeInto(std::span<const std::uint8_t> bytes, Texture& texture, std::string* error = nullptr,
                int maxSide = kMaxSide);

}  // namespace engine::png
