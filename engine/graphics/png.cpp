/*
 * Converts between textures and PNG bytes through libspng, turning the rows over on the way in
 * each direction. Encoding reports failure by throwing, while decoding returns a DecodeError,
 * since bad input is an expected outcome there. decode checks the header against the size limit
 * first, then pulls rows one at a time. decodeInto wraps it and touches the texture only once a
 * whole picture has been decoded.
 */
#include "engine/graphics/png.h"

#include <spng.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace engine::png {

namespace {

using Context = std::unique_ptr<spng_ctx, void (*)(spng_ctx*)>;

Context makeContext(int flags) { return Context(spng_ctx_new(flags), spng_ctx_free); }

std::string describe(int code) { return spng_strerror(code); }

// Swaps rows from both ends towards the middle; with an odd count the middle row stays put. Needs
// at least one row, because rows - 1 is unsigned and would wrap at zero.
void flipRows(std::vector<std::uint8_t>& pixels, std::size_t rowBytes) {
  std::size_t rows = pixels.size() / rowBytes;
  for (std::size_t top = 0, bottom = rows - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels.begin() + top * rowBytes, pixels.begin() + (top + 1) * rowBytes,
                     pixels.begin() + bottom * rowBytes);
  }
}

}  // namespace

std::vector<std::uint8_t> encode(const Texture& texture) {
  std::size_t rowBytes = static_cast<std::size_t>(texture.width()) * 4;
  // The flip works in place and the texture is const, so it is done on a copy.
  std::vector<std::uint8_t> topDown(texture.pixels().begin(), texture.pixels().end());
  flipRows(topDown, rowBytes);

  Context ctx = makeContext(SPNG_CTX_ENCODER);
  if (!ctx) throw std::bad_alloc();
  spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
  spng_ihdr ihdr{};
  ihdr.width = static_cast<std::uint32_t>(texture.width());
  ihdr.height = static_cast<std::uint32_t>(texture.height());
  ihdr.bit_depth = 8;
  ihdr.color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
  spng_set_ihdr(ctx.get(), &ihdr);
  int rc = spng_encode_image(ctx.get(), topDown.data(), topDown.size(), SPNG_FMT_PNG,
                             SPNG_ENCODE_FINALIZE);
  if (rc != 0) throw std::runtime_error("PNG encoding failed: " + describe(rc));
  std::size_t size = 0;
  int error = 0;
  // libspng hands this buffer over to the caller, allocated with malloc, so it is released with
  // free and not delete.
  std::unique_ptr<void, void (*)(void*)> buffer(spng_get_png_buffer(ctx.get(), &size, &error),
                                                std::free);
  if (!buffer || error != 0) throw std::runtime_error("PNG encoding failed: " + describe(error));
  auto* bytes = static_cast<const std::uint8_t*>(buffer.get());
  return {bytes, bytes + size};
}

std::variant<Image, DecodeError> decode(std::span<const std::uint8_t> bytes, int maxSide) {
  if (bytes.empty()) return DecodeError{"the file is empty"};
  Context ctx = makeContext(0);
  if (!ctx) return DecodeError{"out of memory"};
  // Damaged ancillary chunks are not worth refusing a picture for; damaged pixels are.
  spng_set_crc_action(ctx.get(), SPNG_CRC_ERROR, SPNG_CRC_DISCARD);
  // The caller can tighten the limit but not lift it: 5000 becomes 2048, and 0 or less becomes 1.
  auto limit = static_cast<std::uint32_t>(std::clamp(maxSide, 1, kMaxSide));
  spng_set_image_limits(ctx.get(), limit, limit);
  // At most 16 MiB for one chunk and 64 MiB for all chunks kept, so that metadata cannot use up
  // memory either.
  spng_set_chunk_limits(ctx.get(), 1u << 24, 1u << 26);
  int rc = spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size());
  spng_ihdr ihdr{};
  if (rc == 0) rc = spng_get_ihdr(ctx.get(), &ihdr);
  // Told apart from other header errors so that tooLarge is set and callers can react to size
  // alone.
  if (rc == SPNG_EUSER_WIDTH || rc == SPNG_EUSER_HEIGHT) {
    return DecodeError{"it claims to be larger than " + std::to_string(limit) + " x " +
                           std::to_string(limit) + " pixels",
                       true};
  }
  if (rc != 0) return DecodeError{"not a readable PNG: " + describe(rc)};
  if (ihdr.width == 0 || ihdr.height == 0) return DecodeError{"picture size out of range"};
  std::size_t size = 0;
  rc = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size);
  if (rc != 0) return DecodeError{"not a readable PNG: " + describe(rc)};
  Image image;
  image.width = static_cast<int>(ihdr.width);
  image.height = static_cast<int>(ihdr.height);
  // In progressive mode this call only prepares decoding, hence the null buffer; the pixels come
  // from the row calls below. The TRNS flag turns a PNG's transparency chunk into alpha.
  rc = spng_decode_image(ctx.get(), nullptr, 0, SPNG_FMT_RGBA8,
                         SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
  if (rc != 0) return DecodeError{"damaged PNG: " + describe(rc)};
  // Row by row, growing the picture as rows arrive: a few bytes of header can promise a picture of
  // a gigabyte, and only a file that holds the rows should cost their memory.
  std::size_t rowBytes = size / ihdr.height;
  spng_row_info row{};
  while ((rc = spng_get_row_info(ctx.get(), &row)) == 0) {
    // Placed by row_num and not by a counter, because an interlaced PNG visits rows in several
    // passes and out of order. At width 10 a row takes 40 bytes, so row 5 starts at byte 200.
    std::size_t start = static_cast<std::size_t>(row.row_num) * rowBytes;
    if (image.rgbaBottomUp.size() < start + rowBytes) image.rgbaBottomUp.resize(start + rowBytes);
    rc = spng_decode_row(ctx.get(), image.rgbaBottomUp.data() + start, rowBytes);
    if (rc != 0) break;
  }
  // Both row calls can end the loop, and SPNG_EOI is the code for having delivered the last row.
  // Anything else means the data broke off or was damaged, and the partial picture is dropped.
  if (rc != SPNG_EOI) return DecodeError{"damaged PNG: " + describe(rc)};
  image.rgbaBottomUp.resize(size);
  flipRows(image.rgbaBottomUp, rowBytes);
  return image;
}

bool decodeInto(std::span<const std::uint8_t> bytes, Texture& texture, std::string* error,
                int maxSide) {
  auto result = decode(bytes, maxSide);
  if (auto* failure = std::get_if<DecodeError>(&result)) {
    if (error != nullptr) *error = failure->message;
    return false;
  }
  auto& image = std::get<Image>(result);
  // decode has already held the sides to 1..2048 and sized the bytes to match, so setPixels
  // accepts them. The version does not change here: the caller still has to call apply() for the
  // renderer to upload the picture.
  texture.setPixels(image.width, image.height, std::move(image.rgbaBottomUp));
  return true;
}

}  // namespace engine::png
