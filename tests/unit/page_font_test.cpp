/*
 * Compares two fonts by drawing the same text with each and requiring equal sizes and equal
 * coverage. One test goes through ranges of single characters, the other through the lines of the
 * JSON assets and a few kerned pairs. Both rely on SetUp to load the fonts and count what they
 * compared, so that a run that finds nothing to draw fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/text/font.h"

namespace {

using engine::text::Coverage;
using engine::text::Font;
using engine::text::TextStyle;

// Takes code points up to U+FFFF, which covers the ranges below. U+0416 gives 0xC0 | 0x10 = 0xD0,
// then 0x80 | 0x16 = 0x96.
std::string utf8Of(char32_t c) {
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
  return out;
}

// The browser page's font is cut down to the glyphs the program shows: whatever of them a text
// holds must look exactly as the whole font draws it.
class PageFontTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so the null font pointers are not
    // used.
    if (std::string(BLOCKPAINT_PAGE_FONT).empty()) GTEST_SKIP() << "python3-fonttools is missing";
    whole = Font::fromFile(BLOCKPAINT_ASSET_DIR "/fonts/DejaVuSans.ttf");
    page = Font::fromFile(BLOCKPAINT_PAGE_FONT);
  }
  void expectSame(const std::string& text, int pixelSize) {
    TextStyle style{.pixelSize = pixelSize};
    Coverage a = whole->render(text, style);
    Coverage b = page->render(text, style);
    EXPECT_EQ(a.width, b.width) << text;
    EXPECT_EQ(a.height, b.height) << text;
    EXPECT_TRUE(a.alpha == b.alpha) << text << " at " << pixelSize << " px";
  }
  std::shared_ptr<Font> whole;
  std::shared_ptr<Font> page;
};

TEST_F(PageFontTest, DrawsLatinAndCyrillicLettersAsTheWholeFont) {
  const std::pair<char32_t, char32_t> ranges[] = {
      {U'!', U'~'}, {U'\u00a1', U'\u017f'}, {U'\u0400', U'\u04ff'}, {U'\u2010', U'\u2026'}};
  int letters = 0;
  for (auto [first, last] : ranges) {
    for (char32_t c = first; c <= last; ++c) {
      // Characters that the whole font lacks cannot be compared, so they are neither required of
      // the page font nor counted.
      if (!whole->hasGlyph(c)) continue;
      ASSERT_TRUE(page->hasGlyph(c)) << static_cast<int>(c);
      std::string text = utf8Of(c);
      for (int size : {11, 24}) expectSame(text, size);
      ++letters;
    }
  }
  // The ranges hold 596 characters, so fewer than 96 may be skipped above.
  EXPECT_GT(letters, 500);
}

TEST_F(PageFontTest, DrawsTheProgramsTextsAsTheWholeFont) {
  int lines = 0;
  for (const auto& entry : std::filesystem::directory_iterator(BLOCKPAINT_ASSET_DIR)) {
    if (entry.path().extension() != ".json") continue;
    std::ifstream file(entry.path());
    for (std::string line; std::getline(file, line);) {
      if (line.find_first_not_of(" \t") == std::string::npos) continue;
      // Draws the raw line, so keys, quotes and braces are compared along with the texts.
      expectSame(line, 16);
      ++lines;
    }
  }
  EXPECT_GT(lines, 100);
  // Kerned pairs keep their kerning.
  expectSame("AVAWAY To Ту Уа LT", 32);
}

}  // namespace
