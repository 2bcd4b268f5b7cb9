// PNG decoding as the texture store uses it: any bytes give a picture or a DecodeError, never a
// crash; a picture has the size it says, survives the program's own encoder, and decodeInto leaves
// the texture alone when decoding fails.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <variant>

#include "engine/graphics/png.h"
#include "tests/fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::span<const std::uint8_t> bytes(data, size);
  auto result = engine::png::decode(bytes);

  engine::Texture texture(3, 5);
  texture.setPixel(1, 2, engine::Color{0.2f, 0.4f, 0.6f, 0.8f});
  std::vector<std::uint8_t> before(texture.pixels().begin(), texture.pixels().end());
  std::string problem;
  bool decoded = engine::png::decodeInto(bytes, texture, &problem);
  FUZZ_CHECK(decoded == std::holds_alternative<engine::png::Image>(result));

  if (auto* failure = std::get_if<engine::png::DecodeError>(&result)) {
    FUZZ_CHECK(!failure->message.empty() && problem == failure->message);
    FUZZ_CHECK(texture.width() == 3 && texture.height() == 5);
    FUZZ_CHECK(
        std::equal(before.begin(), before.end(), texture.pixels().begin(), texture.pixels().end()));
    return 0;
  }
  const auto& image = std::get<engine::png::Image>(result);
  FUZZ_CHECK(image.width > 0 && image.height > 0);
  FUZZ_CHECK(image.rgbaBottomUp.size() == static_cast<std::size_t>(image.width) * image.height * 4);
  FUZZ_CHECK(texture.width() == image.width && texture.height() == image.height);
  FUZZ_CHECK(std::equal(image.rgbaBottomUp.begin(), image.rgbaBottomUp.end(),
                        texture.pixels().begin(), texture.pixels().end()));

  // Small pictures only: encoding a large one again costs much and finds nothing new.
  if (static_cast<long long>(image.width) * image.height <= 256 * 256) {
    auto again = engine::png::decode(engine::png::encode(texture));
    FUZZ_CHECK(std::holds_alternative<engine::png::Image>(again));
    FUZZ_CHECK(std::get<engine::png::Image>(again).rgbaBottomUp == image.rgbaBottomUp);
  }
  return 0;
}
