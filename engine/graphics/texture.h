#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/color.h"

namespace engine {

enum class FilterMode { Point, Bilinear };

// An RGBA 8-bit picture with its origin at the bottom-left. Textures are shared: whoever refers to
// one keeps it alive. The renderer uploads a texture when its version has changed since the last
// upload, so writes become visible with the next apply().
class Texture {
 public:
  Texture(int width, int height);
  // A texture is shared, never copied by accident: copyFrom says it.
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  Texture(Texture&&) = default;
  Texture& operator=(Texture&&) = default;

  int width() const { return width_; }
  int height() const { return height_; }

  FilterMode filterMode() const { return filter_; }
  void setFilterMode(FilterMode mode) { filter_ = mode; }

  // Points outside the picture are ignored on write and read as transparent black. Returns
  // whether the texel changed: writing the value it holds changes nothing.
  bool setPixel(int x, int y, Color color);
  Color getPixel(int x, int y) const;
  Color32 getPixel32(int x, int y) const;

  // Bottom row first, four bytes a pixel.
  std::span<const std::uint8_t> pixels() const { return pixels_; }
  // Replaces the picture, and its size, with another of the same layout.
  void setPixels(int width, int height, std::vector<std::uint8_t> rgbaBottomUp);
  // Makes this texture a copy of another's picture and size.
  void copyFrom(const Texture& source);

  // Marks the picture for upload; the renderer sends it before the next frame is drawn.
  void apply() { ++version_; }
  // Counts apply() calls: a renderer compares it with what it uploaded last.
  std::uint64_t version() const { return version_; }

 private:
  int width_;
  int height_;
  FilterMode filter_ = FilterMode::Bilinear;
  std::vector<std::uint8_t> pixels_;
  std::uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace engine
