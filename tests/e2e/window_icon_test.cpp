#include <SDL.h>
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>

#include "engine/backend/sdl/window.h"

namespace {

// The bytes of a surface's pixel, its rows counted from the top.
std::array<std::uint8_t, 4> surfacePixel(const SDL_Surface& surface, int x, int yFromTop) {
  std::array<std::uint8_t, 4> rgba{};
  const auto* row = static_cast<const std::uint8_t*>(surface.pixels) + yFromTop * surface.pitch;
  std::memcpy(rgba.data(), row + x * 4, 4);
  return rgba;
}

TEST(WindowIconTest, TheIconsSurfaceHoldsThePictureTopRowFirstInRgbaOrder) {
  // A texture's origin is its bottom-left; a surface's rows run top-down.
  engine::Texture picture(3, 2);
  picture.setPixel(0, 0, {1, 0, 0, 1});                // bottom-left
  picture.setPixel(2, 1, {0, 0, 1, 128.0f / 255.0f});  // top-right, half transparent
  engine::sdl::SurfacePtr surface = engine::sdl::surfaceOf(picture);
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->w, 3);
  EXPECT_EQ(surface->h, 2);
  EXPECT_EQ(surface->format->format, SDL_PIXELFORMAT_RGBA32);
  EXPECT_EQ(surfacePixel(*surface, 0, 1), (std::array<std::uint8_t, 4>{255, 0, 0, 255}));
  EXPECT_EQ(surfacePixel(*surface, 2, 0), (std::array<std::uint8_t, 4>{0, 0, 255, 128}));
  EXPECT_EQ(surfacePixel(*surface, 0, 0), (std::array<std::uint8_t, 4>{0, 0, 0, 0}));
}

}  // namespace
