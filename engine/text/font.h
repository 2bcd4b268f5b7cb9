#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace engine::text {

// A font that cannot be used: missing, damaged or not a font at all.
class FontError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class Alignment { Left, Center, Right };

struct TextStyle {
  int pixelSize = 16;  // the em size in pixels; clamped to 1..Font::kMaxPixelSize
  Alignment alignment = Alignment::Left;  // of each line within the widest one
  float wrapWidth = 0;  // pixels; above zero, lines break at spaces to stay within it
};

struct PlacedGlyph {
  char32_t codePoint = 0;
  int x = 0;  // the pen position on the line, pixels from the picture's left edge
};

struct TextLine {
  std::vector<PlacedGlyph> glyphs;
  // Pixels from the line's start to the right edge of its last glyph; trailing spaces take none.
  float width = 0;
};

struct TextLayout {
  std::vector<TextLine> lines;
  int width = 0;  // the picture: the widest line's ink, and every line's box
  int height = 0;
  int ascent = 0;    // pixels from the picture's top to the first baseline
  int lineStep = 0;  // pixels between baselines
};

// Glyph coverage, 0 (none) to 255 (full), top row first.
struct Coverage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> alpha;
};

// A TrueType font read with FreeType: lays out and rasterises lines of UTF-8 text. Glyphs are
// cached per pixel size, so drawing the same text again costs only the copying of their coverage.
// Not thread-safe: use a font from one thread.
class Font {
 public:
  static constexpr int kMaxPixelSize = 1024;
  // Pictures are cut at this many pixels each way, a size every GL ES 3 device can take.
  static constexpr int kMaxPictureSide = 2048;

  // The bytes of a TTF or OTF file; anything else is a FontError.
  static std::shared_ptr<Font> fromBytes(std::vector<std::uint8_t> bytes);
  static std::shared_ptr<Font> fromFile(const std::filesystem::path& path);

  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  bool hasKerning() const;
  // Whether the font has a glyph for the character (else it draws the font's missing-glyph box).
  bool hasGlyph(char32_t codePoint) const;

  // Where each character goes; '\n' breaks lines, invalid UTF-8 shows as U+FFFD.
  TextLayout layout(std::string_view utf8, const TextStyle& style);
  Coverage render(std::string_view utf8, const TextStyle& style);

  // The number of glyph pictures held in the cache, for tests and benchmarks.
  std::size_t cachedGlyphCount() const;

 private:
  struct Impl;
  explicit Font(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine::text
