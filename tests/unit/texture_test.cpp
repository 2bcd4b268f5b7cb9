#include "engine/graphics/texture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/graphics/png.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Texture;

TEST(Texture, WritesQuantiseToNearestAndReadsGiveEighthsOf255) {
  Texture t(2, 2);
  struct Case {
    float in;
    std::uint8_t stored;
  };
  for (Case c : {Case{0, 0}, Case{1, 255}, Case{0.5f, 128}, Case{1.4f / 255, 1},
                 Case{1.6f / 255, 2}, Case{-3, 0}, Case{7, 255}}) {
    t.setPixel(1, 0, {c.in, c.in, c.in, c.in});
    EXPECT_EQ(t.getPixel32(1, 0).r, c.stored) << c.in;
  }
  t.setPixel(0, 1, {1, 0.2f, 0, 1});
  EXPECT_FLOAT_EQ(t.getPixel(0, 1).g, 51 / 255.0f);
}

TEST(Texture, PointsOutsideArePassedOver) {
  Texture t(4, 4);
  for (auto [x, y] : {std::pair{4, 0}, {0, 4}, {-1, 0}, {0, -1}}) {
    t.setPixel(x, y, {1, 1, 1, 1});
    EXPECT_EQ(t.getPixel32(x, y), (Color32{0, 0, 0, 0}));
  }
  for (std::uint8_t v : t.pixels()) EXPECT_EQ(v, 0);
}

TEST(Texture, BilinearSamplingBlendsNeighbours) {
  Texture t(2, 1);
  t.setPixel(0, 0, {0, 0, 0, 1});
  t.setPixel(1, 0, {1, 1, 1, 1});
  EXPECT_NEAR(t.getPixelBilinear(0.5f, 0.5f).r, 0.5f, 1e-6f);
  EXPECT_NEAR(t.getPixelBilinear(0.25f, 0.5f).r, 0.0f, 1e-6f);
  EXPECT_NEAR(t.getPixelBilinear(1.0f, 0.5f).r, 1.0f, 1e-6f);
}

TEST(Png, RoundTripFlipsRowsSoTheBottomRowIsTheFilesLast) {
  Texture t(3, 2);
  t.setPixel(0, 0, {1, 0, 0, 1});     // bottom-left
  t.setPixel(2, 1, {0, 0, 1, 0.5f});  // top-right, half transparent
  std::vector<std::uint8_t> file = engine::png::encode(t);
  auto decoded = engine::png::decode(file);
  ASSERT_TRUE(std::holds_alternative<engine::png::Image>(decoded));
  const auto& image = std::get<engine::png::Image>(decoded);
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  EXPECT_EQ(image.rgbaBottomUp, std::vector<std::uint8_t>(t.pixels().begin(), t.pixels().end()));

  // In the file itself, the first decoded row is the top row.
  Texture back(1, 1);
  ASSERT_TRUE(engine::png::decodeInto(file, back));
  EXPECT_EQ(back.getPixel32(2, 1), (Color32{0, 0, 255, 128}));
  EXPECT_EQ(back.getPixel32(0, 0), (Color32{255, 0, 0, 255}));
}

TEST(Png, DamagedBytesGiveAnErrorAndLeaveTheTextureAlone) {
  Texture t(2, 2);
  t.setPixel(0, 0, {1, 1, 1, 1});
  std::vector<std::uint8_t> good = engine::png::encode(t);
  std::vector<std::uint8_t> truncated(good.begin(),
                                      good.begin() + static_cast<long>(good.size() / 2));
  ASSERT_GT(good.size(), 40u);
  std::vector<std::uint8_t> corrupted = good;
  corrupted.at(corrupted.size() - 20) ^= 0xFF;  // inside the image data or its checksum
  std::vector<std::uint8_t> huge = good;
  huge.at(16) = 0x7F;  // width in the header: far beyond any texture
  for (const auto& bytes :
       {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{'n', 'o', 'p', 'e'}, truncated,
        corrupted, huge}) {
    Texture target(5, 5);
    std::string error;
    EXPECT_FALSE(engine::png::decodeInto(bytes, target, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(target.width(), 5);
  }
}

}  // namespace
