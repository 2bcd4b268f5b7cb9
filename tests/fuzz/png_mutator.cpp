// Mutations that keep a PNG's chunk structure: libFuzzer's own byte mutations land inside one
// chunk's data, or inside the inflated image data, and the chunk lengths and CRCs are made right
// again. The decoder library is not built with coverage, so without this nearly every mutation
// stops at a CRC check and the fuzzer cannot see that it did.
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <span>
#include <string_view>
#include <vector>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr std::array<std::uint8_t, 8> kSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
// Inflated image data beyond this is left to the plain mutations: it would cost more than it finds.
constexpr std::size_t kMaxImageData = 1 << 20;

struct Chunk {
  std::array<std::uint8_t, 4> type;
  std::vector<std::uint8_t> data;
  bool is(std::string_view name) const { return std::memcmp(type.data(), name.data(), 4) == 0; }
};

std::uint32_t readBigEndian(const std::uint8_t* p) {
  return std::uint32_t{p[0]} << 24 | std::uint32_t{p[1]} << 16 | std::uint32_t{p[2]} << 8 | p[3];
}

void appendBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The chunks of a file that is a PNG to its last byte; nothing for anything else.
std::optional<std::vector<Chunk>> parse(std::span<const std::uint8_t> bytes) {
  if (bytes.size() < kSignature.size() ||
      !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
    return std::nullopt;
  }
  std::vector<Chunk> chunks;
  std::size_t at = kSignature.size();
  while (at < bytes.size()) {
    if (bytes.size() - at < 12) return std::nullopt;
    std::uint32_t length = readBigEndian(&bytes[at]);
    if (length > bytes.size() - at - 12) return std::nullopt;
    Chunk chunk;
    std::copy_n(&bytes[at + 4], 4, chunk.type.begin());
    chunk.data.assign(&bytes[at + 8], &bytes[at + 8] + length);
    chunks.push_back(std::move(chunk));
    at += 12 + length;
  }
  return chunks;
}

std::vector<std::uint8_t> serialize(const std::vector<Chunk>& chunks) {
  std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
  for (const Chunk& chunk : chunks) {
    appendBigEndian(out, static_cast<std::uint32_t>(chunk.data.size()));
    out.insert(out.end(), chunk.type.begin(), chunk.type.end());
    out.insert(out.end(), chunk.data.begin(), chunk.data.end());
    uLong crc = crc32(0, chunk.type.data(), 4);
    crc = crc32(crc, chunk.data.data(), static_cast<uInt>(chunk.data.size()));
    appendBigEndian(out, static_cast<std::uint32_t>(crc));
  }
  return out;
}

// Applies libFuzzer's mutations to a buffer that may grow to twice its size plus a little.
void mutateBytes(std::vector<std::uint8_t>& bytes) {
  std::size_t size = bytes.size();
  bytes.resize(size * 2 + 16);
  bytes.resize(LLVMFuzzerMutate(bytes.data(), size, bytes.size()));
}

std::optional<std::vector<std::uint8_t>> inflateAll(const std::vector<std::uint8_t>& compressed) {
  std::vector<std::uint8_t> raw(kMaxImageData);
  uLongf size = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &size, compressed.data(), static_cast<uLong>(compressed.size())) !=
      Z_OK) {
    return std::nullopt;
  }
  raw.resize(size);
  return raw;
}

// Mutates the inflated image data, and stores it deflated again as one IDAT chunk where the first
// was.
bool mutateImageData(std::vector<Chunk>& chunks) {
  std::vector<std::uint8_t> compressed;
  std::size_t first = chunks.size();
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    if (!chunks[i].is("IDAT")) continue;
    if (first == chunks.size()) first = i;
    compressed.insert(compressed.end(), chunks[i].data.begin(), chunks[i].data.end());
  }
  if (first == chunks.size()) return false;
  std::optional<std::vector<std::uint8_t>> raw = inflateAll(compressed);
  if (!raw || raw->empty()) return false;
  mutateBytes(*raw);
  std::vector<std::uint8_t> deflated(compressBound(static_cast<uLong>(raw->size())));
  uLongf size = static_cast<uLongf>(deflated.size());
  if (compress(deflated.data(), &size, raw->data(), static_cast<uLong>(raw->size())) != Z_OK)
    return false;
  deflated.resize(size);
  chunks[first].data = std::move(deflated);
  std::size_t kept = 0;
  for (std::size_t i = 0; i < chunks.size(); ++i) {
    if (i != first && chunks[i].is("IDAT")) continue;
    if (kept != i) chunks[kept] = std::move(chunks[i]);
    ++kept;
  }
  chunks.resize(kept);
  return true;
}

std::size_t mutate(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed) {
  std::minstd_rand random(seed);
  std::optional<std::vector<Chunk>> chunks = parse({data, size});
  if (!chunks || chunks->empty() || random() % 8 == 0) return LLVMFuzzerMutate(data, size, maxSize);

  Chunk& some = (*chunks)[random() % chunks->size()];
  switch (random() % 4) {
    case 0:
      if (!mutateImageData(*chunks)) mutateBytes(some.data);
      break;
    case 1:  // the same chunk twice, as a damaged or odd file has it
      chunks->insert(chunks->begin() + static_cast<long>(random() % chunks->size()), some);
      break;
    case 2:
      if (chunks->size() > 1)
        chunks->erase(chunks->begin() + static_cast<long>(random() % chunks->size()));
      break;
    default:
      mutateBytes(some.data);
      break;
  }
  std::vector<std::uint8_t> out = serialize(*chunks);
  if (out.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
  std::copy(out.begin(), out.end(), data);
  return out.size();
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size,
                                               std::size_t maxSize, unsigned int seed) {
  return mutate(data, size, maxSize, seed);
}
