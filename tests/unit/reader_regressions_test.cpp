// Inputs that the fuzz targets (tests/fuzz) found to break a reader, kept here so that the fault
// stays fixed; each case says what went wrong.
#include <gtest/gtest.h>
#include <spng.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <regex>
#include <string>
#include <variant>
#include <vector>

#include "engine/graphics/png.h"

namespace {

// The peak resident memory of this process, in kilobytes, since the last resetMemoryPeak().
long memoryPeakKb() {
  std::ifstream status("/proc/self/status");
  std::string text((std::istreambuf_iterator<char>(status)), std::istreambuf_iterator<char>());
  std::smatch match;
  return std::regex_search(text, match, std::regex(R"(VmHWM:\s+(\d+))")) ? std::stol(match[1]) : -1;
}
void resetMemoryPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

std::vector<std::uint8_t> encodeInterlaced(const engine::Texture& texture) {
  std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> ctx(spng_ctx_new(SPNG_CTX_ENCODER), spng_ctx_free);
  spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
  spng_ihdr ihdr{};
  ihdr.width = static_cast<std::uint32_t>(texture.width());
  ihdr.height = static_cast<std::uint32_t>(texture.height());
  ihdr.bit_depth = 8;
  ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  ihdr.interlace_method = SPNG_INTERLACE_ADAM7;
  spng_set_ihdr(ctx.get(), &ihdr);
  // The texture's rows are bottom-up and the file's top-down: flip while copying.
  std::vector<std::uint8_t> topDown;
  std::size_t rowBytes = static_cast<std::size_t>(texture.width()) * 4;
  for (int y = texture.height() - 1; y >= 0; --y) {
    auto row = texture.pixels().subspan(static_cast<std::size_t>(y) * rowBytes, rowBytes);
    topDown.insert(topDown.end(), row.begin(), row.end());
  }
  EXPECT_EQ(spng_encode_image(ctx.get(), topDown.data(), topDown.size(), SPNG_FMT_PNG,
                              SPNG_ENCODE_FINALIZE),
            0);
  std::size_t size = 0;
  int error = 0;
  std::unique_ptr<void, void (*)(void*)> buffer(spng_get_png_buffer(ctx.get(), &size, &error),
                                                std::free);
  auto* bytes = static_cast<const std::uint8_t*>(buffer.get());
  return {bytes, bytes + size};
}

}  // namespace

// A 33-byte file whose header promises a 16384 x 16384 picture and holds no image data: decoding
// used to set aside the whole gigabyte before finding the data missing.
TEST(PngDecodeRegression, AHeaderWithoutImageDataCostsNoMemoryForThePicture) {
  const std::vector<std::uint8_t> headerOnly{0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00,
                                             0x00, 0x00, 0x0d, 0x49, 0x48, 0x44, 0x52, 0x00, 0x00,
                                             0x40, 0x00, 0x00, 0x00, 0x40, 0x00, 0x08, 0x06, 0x00,
                                             0x00, 0x00, 0xa9, 0xc8, 0x10, 0x84};
  resetMemoryPeak();
  long before = memoryPeakKb();
  if (before < 0) GTEST_SKIP() << "this system shows no memory peak in /proc/self/status";
  auto result = engine::png::decode(headerOnly);
  ASSERT_TRUE(std::holds_alternative<engine::png::DecodeError>(result));
  EXPECT_NE(std::get<engine::png::DecodeError>(result).message, "");
  EXPECT_LT(memoryPeakKb() - before, 64 * 1024) << "kilobytes held while decoding 33 bytes";
}

// Decoding row by row (the fix above) must still place the rows of an interlaced file, whose
// passes visit each row several times and out of order.
TEST(PngDecodeRegression, InterlacedPicturesDecodeRowByRowToTheirPlaces) {
  engine::Texture texture(13, 11);
  for (int y = 0; y < 11; ++y) {
    for (int x = 0; x < 13; ++x)
      texture.setPixel(x, y, engine::Color{x / 12.0f, y / 10.0f, 0.5f, (x + y) / 22.0f});
  }
  auto result = engine::png::decode(encodeInterlaced(texture));
  ASSERT_TRUE(std::holds_alternative<engine::png::Image>(result))
      << std::get<engine::png::DecodeError>(result).message;
  const auto& image = std::get<engine::png::Image>(result);
  ASSERT_EQ(image.width, 13);
  ASSERT_EQ(image.height, 11);
  EXPECT_TRUE(std::equal(image.rgbaBottomUp.begin(), image.rgbaBottomUp.end(),
                         texture.pixels().begin(), texture.pixels().end()));
}
