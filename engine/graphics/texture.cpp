/*
 * Keeps an RGBA picture in one byte vector, bottom row first and four bytes a texel. Single reads
 * and writes share one bounds test and one index formula; replacing the whole picture checks the
 * new size first. Nothing here raises the version, so edits reach the renderer only after the
 * caller's apply().
 */
#include "engine/graphics/texture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {
// Large enough for any texture this program makes or loads; guards against absurd sizes from files.
constexpr int kMaxSide = 16384;

void checkSize(int width, int height) {
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) {
    throw std::invalid_argument("texture size out of range");
  }
}
}  // namespace

Texture::Texture(int width, int height) : width_(width), height_(height) {
  // Must come before the allocation: a negative side would turn into a huge size_t.
  checkSize(width, height);
  pixels_.assign(static_cast<std::size_t>(width) * height * 4, 0);
}

bool Texture::setPixel(int x, int y, Color color) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return false;
  Color32 c = toColor32(color);
  // In a picture 4 wide, texel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36.
  std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
  if (getPixel32(x, y) == c) return false;
  pixels_[i] = c.r;
  pixels_[i + 1] = c.g;
  pixels_[i + 2] = c.b;
  pixels_[i + 3] = c.a;
  return true;
}

Color32 Texture::getPixel32(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
  std::size_t i = (static_cast<std::size_t>(y) * width_ + x) * 4;
  return {pixels_[i], pixels_[i + 1], pixels_[i + 2], pixels_[i + 3]};
}

Color Texture::getPixel(int x, int y) const { return toColor(getPixel32(x, y)); }

// Both checks run before any member changes, so a throw leaves the old picture whole.
void Texture::setPixels(int width, int height, std::vector<std::uint8_t> rgbaBottomUp) {
  checkSize(width, height);
  if (rgbaBottomUp.size() != static_cast<std::size_t>(width) * height * 4) {
    throw std::invalid_argument("pixel data does not match the texture size");
  }
  width_ = width;
  height_ = height;
  pixels_ = std::move(rgbaBottomUp);
}

// Filter mode and version stay this texture's own.
void Texture::copyFrom(const Texture& source) {
  width_ = source.width_;
  height_ = source.height_;
  pixels_ = source.pixels_;
}

}  // namespace engine
