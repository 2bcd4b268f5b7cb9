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
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgbaBottomUp;
};

// Decodes any PNG into an RGBA 8-bit picture. Bytes that are not a PNG, or a damaged one, give an
// error, never a crash; pictures beyond the texture size limit are refused before any allocation.
std::variant<Image, DecodeError> decode(std::span<const std::uint8_t> bytes);

// Decodes into an existing texture, which takes the picture's size (as loading a file replaces a
// texture's content). On error the texture is unchanged.
bool decodeInto(std::span<const std::uint8_t> bytes, Texture& texture,
                std::string* error = nullptr);

}  // namespace engine::png
