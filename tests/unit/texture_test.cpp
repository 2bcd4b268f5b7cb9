/*
 * Checks how Texture keeps colours as 8-bit channels and how pictures pass through PNG, all in
 * memory. Colours go in as floats and are compared as the stored bytes. The PNG tests encode a
 * texture, then hand the bytes back whole, damaged or with an oversized header. Two ways of
 * decoding are covered: decode returns either an Image or a DecodeError, and decodeInto fills an
 * existing texture and reports success.
 */
#include "engine/graphics/texture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <variant>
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
  // Half of 255 is 127.5 and goes up to 128; 1.4 and 1.6 steps go to 1 and 2; -3 and 7 are clamped
  // to the ends of the range.
  for (Case c : {Case{0, 0}, Case{1, 255}, Case{0.5f, 128}, Case{1.4f / 255, 1},
                 Case{1.6f / 255, 2}, Case{-3, 0}, Case{7, 255}}) {
    t.setPixel(1, 0, {c.in, c.in, c.in, c.in});
    EXPECT_EQ(t.getPixel32(1, 0).r, c.stored) << c.in;
  }
  t.setPixel(0, 1, {1, 0.2f, 0, 1});
  // 0.2 is exactly step 51 of 255, so the read gives that step back as a float.
  EXPECT_FLOAT_EQ(t.getPixel(0, 1).g, 51 / 255.0f);
}

TEST(Texture, AWriteSaysWhetherTheTexelChanged) {
  // The order of the writes matters: each is compared with what the one before left. Green at 0.4
  // of a step rounds to the stored 0, while alpha 0.99 becomes 252 instead of 255.
  Texture t(2, 2);
  EXPECT_TRUE(t.setPixel(1, 0, {1, 0, 0, 1}));
  EXPECT_FALSE(t.setPixel(1, 0, {1, 0, 0, 1}));
  EXPECT_FALSE(t.setPixel(1, 0, {1, 0.4f / 255, 0, 1})) << "the same 8 bits";
  EXPECT_TRUE(t.setPixel(1, 0, {1, 0, 0, 0.99f})) << "alpha alone";
  EXPECT_FALSE(t.setPixel(2, 0, {1, 1, 1, 1})) << "outside";
}

TEST(Texture, PointsOutsideArePassedOver) {
  Texture t(4, 4);
  // Each point is one step past a different edge. In a plain row-by-row index, (4, 0) would land
  // on texel (0, 1), so the loop over all bytes below looks for a write that went astray.
  for (auto [x, y] : {std::pair{4, 0}, {0, 4}, {-1, 0}, {0, -1}}) {
    t.setPixel(x, y, {1, 1, 1, 1});
    EXPECT_EQ(t.getPixel32(x, y), (Color32{0, 0, 0, 0}));
  }
  for (std::uint8_t v : t.pixels()) EXPECT_EQ(v, 0);
}

TEST(Png, RoundTripFlipsRowsSoTheBottomRowIsTheFilesLast) {
  Texture t(3, 2);
  // Opposite corners get different colours, so a flip along either axis would show.
  t.setPixel(0, 0, {1, 0, 0, 1});     // bottom-left
  t.setPixel(2, 1, {0, 0, 1, 0.5f});  // top-right, half transparent
  std::vector<std::uint8_t> file = engine::png::encode(t);
  auto decoded = engine::png::decode(file);
  ASSERT_TRUE(std::holds_alternative<engine::png::Image>(decoded));
  const auto& image = std::get<engine::png::Image>(decoded);
  EXPECT_EQ(image.width, 3);
  EXPECT_EQ(image.height, 2);
  // Both sides run from the bottom row up, so equality means that decoding undid the flip made by
  // encoding.
  EXPECT_EQ(image.rgbaBottomUp, std::vector<std::uint8_t>(t.pixels().begin(), t.pixels().end()));

  // In the file itself, the first decoded row is the top row.
  Texture back(1, 1);
  // The target starts at 1 x 1 and must take its size from the file; otherwise (2, 1) would be
  // outside and read as zeros.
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
  // Keeps both edits below in range and apart: byte 16 lies in the header, and the twentieth from
  // the end comes after it.
  ASSERT_GT(good.size(), 40u);
  std::vector<std::uint8_t> corrupted = good;
  corrupted.at(corrupted.size() - 20) ^= 0xFF;  // inside the image data or its checksum
  std::vector<std::uint8_t> huge = good;
  // The width is four bytes, highest first, so 2 becomes 0x7F000002, over two thousand million.
  huge.at(16) = 0x7F;  // width in the header: far beyond any texture
  for (const auto& bytes :
       {std::vector<std::uint8_t>{}, std::vector<std::uint8_t>{'n', 'o', 'p', 'e'}, truncated,
        corrupted, huge}) {
    // A fresh 5 x 5 target, unlike the 2 x 2 source, shows if a failed decode had already resized
    // it.
    Texture target(5, 5);
    std::string error;
    EXPECT_FALSE(engine::png::decodeInto(bytes, target, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(target.width(), 5);
  }
}

// A picture's size is read from its header and a side beyond the limit is refused at once; the
// default limit is the program's own largest picture, far below what a header can claim.
TEST(Png, APictureLargerThanAskedForIsRefusedFromItsHeader) {
  // Signature and header of a 16384 x 16384 RGBA picture, and nothing after it.
  const std::vector<std::uint8_t> claimsHuge{0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00,
                                             0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
                                             0x40, 0x00, 0x00, 0x00, 0x40, 0x00, 0x08, 0x06, 0x00,
                                             0x00, 0x00, 0xa9, 0xc8, 0x10, 0x84};
  auto sized = [](int width, int height) { return engine::png::encode(Texture(width, height)); };
  // Each limit is tested at its last accepted side and one beyond. It applies to each side, not to
  // the area: 65 x 1 is refused although 64 x 64 holds far more texels.
  const struct {
    const char* what;
    std::vector<std::uint8_t> bytes;
    int maxSide;  // 0: the default
    bool decodes;
  } cases[] = {
      {"a header of 16384 x 16384, the default limit", claimsHuge, 0, false},
      {"a header of 16384 x 16384, a limit of 64", claimsHuge, 64, false},
      {"64 x 64 within 64", sized(64, 64), 64, true},
      {"65 x 1 beyond 64", sized(65, 1), 64, false},
      {"1 x 65 beyond 64", sized(1, 65), 64, false},
      {"2048 x 1 within the default", sized(2048, 1), 0, true},
      {"2049 x 1 beyond the default", sized(2049, 1), 0, false},
  };
  for (const auto& c : cases) {
    auto result =
        c.maxSide == 0 ? engine::png::decode(c.bytes) : engine::png::decode(c.bytes, c.maxSide);
    if (c.decodes) {
      EXPECT_TRUE(std::holds_alternative<engine::png::Image>(result)) << c.what;
    } else {
      ASSERT_TRUE(std::holds_alternative<engine::png::DecodeError>(result)) << c.what;
      // The huge header has no image data after it, so it would fail in any case; the flag shows
      // that size was the reason.
      EXPECT_TRUE(std::get<engine::png::DecodeError>(result).tooLarge) << c.what;
    }
  }
}

}  // namespace
