#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <fstream>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/text/utf8.h"

namespace engine::text {

namespace {

// Beyond this many cached glyph pictures the cache starts afresh: a label that cycles through many
// sizes must not grow it without bound.
constexpr std::size_t kMaxCachedGlyphs = 4096;

// Far above any real font's size: a larger file is not read into memory.
constexpr std::uintmax_t kMaxFontFileBytes = 64u << 20;

// FreeType measures in 26.6 fixed point: 64 units a pixel.
constexpr FT_Pos kUnitsPerPixel = 64;

int pixelsCeil(FT_Pos units) {
  return static_cast<int>((units + kUnitsPerPixel - 1) / kUnitsPerPixel);
}

bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

std::string freetypeMessage(FT_Error error) {
  const char* text = FT_Error_String(error);
  return text != nullptr ? text : "FreeType error " + std::to_string(error);
}

struct Glyph {
  int left = 0;  // pixels from the pen position to the picture's left edge
  int top = 0;   // pixels from the baseline up to the picture's top row
  int width = 0;
  int height = 0;
  FT_Pos advance = 0;
  std::vector<std::uint8_t> alpha;  // top row first
};

// A character of a line, with the glyph that draws it.
struct Shaped {
  char32_t codePoint;
  FT_UInt index;
  const Glyph* glyph;
};

// Places the glyphs of a line one after another and tracks the line's extent.
struct Pen {
  FT_Pos x = 0;
  FT_UInt previous = 0;
  FT_Pos left = 0;  // the ink's leftmost point when a glyph hangs left of the start, else 0
  FT_Pos right = 0;

  FT_Pos width() const { return right - left; }

  FT_Pos place(const Shaped& c, FT_Pos kerning) {
    x += kerning;
    FT_Pos at = x;
    const Glyph& g = *c.glyph;
    if (g.width > 0) left = std::min(left, at + g.left * kUnitsPerPixel);
    right = std::max(right, at + std::max<FT_Pos>(g.advance, (g.left + g.width) * kUnitsPerPixel));
    x += g.advance;
    previous = c.index;
    return at;
  }
};

TextLine finishLine(const std::vector<Shaped>& chars, std::size_t start,
                    const std::vector<FT_Pos>& positions, const Pen& pen) {
  TextLine line;
  line.width = static_cast<float>(pen.width()) / kUnitsPerPixel;
  for (std::size_t i = 0; i < positions.size(); ++i) {
    FT_Pos x = positions[i] - pen.left;
    line.glyphs.push_back(
        {chars[start + i].codePoint, static_cast<int>((x + kUnitsPerPixel / 2) / kUnitsPerPixel)});
  }
  return line;
}

}  // namespace

struct Font::Impl {
  std::vector<std::uint8_t> bytes;  // FreeType reads the face from these while it lives
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  int pixelSize = 0;
  std::unordered_map<std::uint64_t, Glyph> glyphs;  // by pixel size and glyph index

  Impl() = default;
  Impl(const Impl&) = delete;
  Impl& operator=(const Impl&) = delete;
  ~Impl() {
    if (face != nullptr) FT_Done_Face(face);
    if (library != nullptr) FT_Done_FreeType(library);
  }

  void useSize(int pixels) {
    if (glyphs.size() > kMaxCachedGlyphs) glyphs.clear();
    if (pixels == pixelSize) return;
    if (FT_Error error = FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels))) {
      throw FontError("cannot size the font to " + std::to_string(pixels) +
                      " px: " + freetypeMessage(error));
    }
    pixelSize = pixels;
  }

  const Glyph& glyph(FT_UInt index) {
    std::uint64_t key = (static_cast<std::uint64_t>(pixelSize) << 32) | index;
    auto [it, inserted] = glyphs.try_emplace(key);
    if (inserted) rasterise(index, it->second);
    return it->second;
  }

  // A glyph that FreeType cannot load or render stays empty: damaged outlines draw nothing.
  void rasterise(FT_UInt index, Glyph& out) {
    if (FT_Load_Glyph(face, index, FT_LOAD_DEFAULT) != 0) return;
    FT_GlyphSlot slot = face->glyph;
    out.advance = slot->advance.x;
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_GRAY) return;
    out.left = slot->bitmap_left;
    out.top = slot->bitmap_top;
    out.width = static_cast<int>(bitmap.width);
    out.height = static_cast<int>(bitmap.rows);
    out.alpha.resize(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    int stride = std::abs(bitmap.pitch);
    for (int row = 0; row < out.height; ++row) {
      int sourceRow = bitmap.pitch >= 0 ? row : out.height - 1 - row;
      const unsigned char* from = bitmap.buffer + static_cast<std::ptrdiff_t>(sourceRow) * stride;
      std::copy(from, from + out.width, out.alpha.begin() + row * out.width);
    }
  }

  FT_Pos kerning(FT_UInt left, FT_UInt right) const {
    if (!FT_HAS_KERNING(face) || left == 0 || right == 0) return 0;
    FT_Vector delta{};
    if (FT_Get_Kerning(face, left, right, FT_KERNING_DEFAULT, &delta) != 0) return 0;
    return delta.x;
  }

  // The characters of a paragraph with their glyphs; control characters draw nothing.
  std::vector<Shaped> shape(std::u32string_view paragraph) {
    std::vector<Shaped> shaped;
    shaped.reserve(paragraph.size());
    for (char32_t c : paragraph) {
      if (isControl(c)) continue;
      FT_UInt index = FT_Get_Char_Index(face, c);
      shaped.push_back({c, index, &glyph(index)});
    }
    return shaped;
  }

  // Breaks a paragraph into lines no wider than the limit (0: no limit), at spaces where it can and
  // inside a word only when the word alone is wider. A paragraph always makes at least one line.
  void breakParagraph(const std::vector<Shaped>& chars, FT_Pos limit,
                      std::vector<TextLine>& lines) const {
    std::size_t start = 0;
    do {
      Pen pen;
      Pen inked;  // after the last character that is not a space: trailing spaces take no width
      std::vector<FT_Pos> positions;
      std::optional<std::size_t> spaceRun;  // where the latest run of spaces after a word began
      Pen inkedAtSpaceRun;
      std::size_t next = chars.size();
      for (std::size_t i = start; i < chars.size(); ++i) {
        bool space = chars[i].codePoint == U' ';
        if (space && i > start && chars[i - 1].codePoint != U' ') {
          spaceRun = i;
          inkedAtSpaceRun = inked;
        }
        if (limit > 0 && !space && i > start) {
          Pen trial = pen;
          trial.place(chars[i], kerning(trial.previous, chars[i].index));
          if (trial.width() > limit) {
            if (spaceRun) {
              positions.resize(*spaceRun - start);
              inked = inkedAtSpaceRun;
              next = *spaceRun;
              while (chars[next].codePoint == U' ') ++next;
            } else {
              next = i;
            }
            break;
          }
        }
        positions.push_back(pen.place(chars[i], kerning(pen.previous, chars[i].index)));
        if (!space) inked = pen;
      }
      lines.push_back(finishLine(chars, start, positions, inked));
      start = next;
    } while (start < chars.size());
  }
};

namespace {

int alignmentOffset(Alignment alignment, int space) {
  switch (alignment) {
    case Alignment::Left:
      return 0;
    case Alignment::Center:
      return space / 2;
    case Alignment::Right:
      return space;
  }
  return 0;
}

}  // namespace

Font::Font(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Font::~Font() = default;

std::shared_ptr<Font> Font::fromBytes(std::vector<std::uint8_t> bytes) {
  auto impl = std::make_unique<Impl>();
  impl->bytes = std::move(bytes);
  if (impl->bytes.empty()) throw FontError("the font file is empty");
  if (FT_Error error = FT_Init_FreeType(&impl->library)) {
    throw FontError("cannot start FreeType: " + freetypeMessage(error));
  }
  if (FT_Error error =
          FT_New_Memory_Face(impl->library, impl->bytes.data(),
                             static_cast<FT_Long>(impl->bytes.size()), 0, &impl->face)) {
    impl->face = nullptr;
    throw FontError("not a usable font: " + freetypeMessage(error));
  }
  if (!FT_IS_SCALABLE(impl->face)) throw FontError("the font has no outlines to scale");
  if (FT_Select_Charmap(impl->face, FT_ENCODING_UNICODE) != 0) {
    throw FontError("the font has no Unicode character map");
  }
  return std::shared_ptr<Font>(new Font(std::move(impl)));
}

std::shared_ptr<Font> Font::fromFile(const std::filesystem::path& path) {
  std::error_code error;
  std::uintmax_t size = std::filesystem::file_size(path, error);
  std::ifstream in(path, std::ios::binary);
  if (error || !in) throw FontError("cannot open the font " + path.string());
  if (size > kMaxFontFileBytes) throw FontError(path.string() + " is too large to be a font");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
    throw FontError("cannot read the font " + path.string());
  }
  try {
    return fromBytes(std::move(bytes));
  } catch (const FontError& e) {
    throw FontError(path.string() + ": " + e.what());
  }
}

bool Font::hasKerning() const { return FT_HAS_KERNING(impl_->face); }

bool Font::hasGlyph(char32_t codePoint) const {
  return FT_Get_Char_Index(impl_->face, codePoint) != 0;
}

std::size_t Font::cachedGlyphCount() const { return impl_->glyphs.size(); }

TextLayout Font::layout(std::string_view utf8Text, const TextStyle& style) {
  Impl& font = *impl_;
  font.useSize(std::clamp(style.pixelSize, 1, kMaxPixelSize));
  const FT_Size_Metrics& metrics = font.face->size->metrics;
  TextLayout out;
  out.ascent = pixelsCeil(metrics.ascender);
  out.lineStep = pixelsCeil(metrics.height);
  if (utf8Text.empty()) return out;

  // Wider than any picture is the same as no limit, and keeps the conversion in range.
  float wrap = std::min(style.wrapWidth, static_cast<float>(kMaxPictureSide) * 4);
  FT_Pos limit = wrap > 0 ? static_cast<FT_Pos>(wrap * kUnitsPerPixel) : 0;
  std::u32string text = utf8::decode(utf8Text);
  std::u32string_view rest = text;
  while (true) {
    std::size_t end = rest.find(U'\n');
    font.breakParagraph(font.shape(rest.substr(0, end)), limit, out.lines);
    if (end == std::u32string_view::npos) break;
    rest.remove_prefix(end + 1);
  }

  for (const TextLine& line : out.lines) {
    out.width = std::max(out.width, static_cast<int>(std::ceil(line.width)));
  }
  int descent = pixelsCeil(-metrics.descender);
  out.height = static_cast<int>(out.lines.size() - 1) * out.lineStep + out.ascent + descent;
  for (TextLine& line : out.lines) {
    int offset =
        alignmentOffset(style.alignment, out.width - static_cast<int>(std::ceil(line.width)));
    for (PlacedGlyph& g : line.glyphs) g.x += offset;
  }
  return out;
}

Coverage Font::render(std::string_view utf8Text, const TextStyle& style) {
  TextLayout laid = layout(utf8Text, style);
  Coverage out;
  out.width = std::min(laid.width, kMaxPictureSide);
  out.height = std::min(laid.height, kMaxPictureSide);
  out.alpha.assign(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height), 0);
  for (std::size_t n = 0; n < laid.lines.size(); ++n) {
    int baseline = laid.ascent + static_cast<int>(n) * laid.lineStep;
    for (const PlacedGlyph& placed : laid.lines[n].glyphs) {
      const Glyph& g = impl_->glyph(FT_Get_Char_Index(impl_->face, placed.codePoint));
      int left = placed.x + g.left;
      int top = baseline - g.top;
      // Only the rows and columns that fall inside the picture.
      int firstRow = std::max(0, -top);
      int lastRow = std::min(g.height, out.height - top);
      int firstColumn = std::max(0, -left);
      int lastColumn = std::min(g.width, out.width - left);
      for (int row = firstRow; row < lastRow; ++row) {
        for (int column = firstColumn; column < lastColumn; ++column) {
          std::uint8_t& texel =
              out.alpha[static_cast<std::size_t>((top + row) * out.width + left + column)];
          texel = std::max(texel, g.alpha[static_cast<std::size_t>(row * g.width + column)]);
        }
      }
    }
  }
  return out;
}

}  // namespace engine::text
