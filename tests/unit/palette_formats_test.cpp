/*
 * Checks that GIMP, plain hex and JASC palettes are recognised by extension, read into a Palitra,
 * and refused with an error when malformed. A Palitra stores its colours channel by channel, as
 * parallel lists of red, green, blue and alpha from 0 to 1, so one colour is spread over four
 * lists. Most tests pass literal text through read() and compare the result with kThree or another
 * expected palette. The last test covers the way back, from a Palitra to GIMP text and in again.
 */
#include "palettes/palette_formats.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/storage/storage.h"

namespace {

namespace fs = std::filesystem;
using PaletteFormats::Format;

// Copies by the string's length, so a zero byte inside the text reaches the reader instead of
// ending the input.
std::vector<std::uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

Palitra read(Format format, const std::string& text) {
  return PaletteFormats::Read(format, bytesOf(text));
}

// Red, sky blue and (17, 34, 51), opaque: the colours of every fixture.
const Palitra kThree{
    {1, 0, 17 / 255.0f}, {0, 128 / 255.0f, 34 / 255.0f}, {0, 1, 51 / 255.0f}, {1, 1, 1}};

TEST(PaletteFormats, ReadsTheFilesOfEachToolAsTheirColours) {
  for (const char* name : {"three.gpl", "three.hex", "three.pal"}) {
    fs::path file = fs::path(BLOCKPAINT_FIXTURE_DIR) / "palettes" / name;
    auto format = PaletteFormats::FormatOf(file);
    // Must stop the test on failure, since the format is dereferenced just below.
    ASSERT_TRUE(format) << name;
    EXPECT_TRUE(PaletteFormats::Read(*format, engine::storage::readFile(file, 1 << 20)) == kThree)
        << name;
  }
}

TEST(PaletteFormats, KnowsTheFormatsByTheirExtensionInAnyCase) {
  struct Case {
    const char* name;
    std::optional<Format> format;
  };
  // "gpl" has no dot, so it is a bare file name without an extension.
  for (const Case& c :
       {Case{"a.gpl", Format::Gpl}, Case{"b.GPL", Format::Gpl}, Case{"c.hex", Format::Hex},
        Case{"d.Pal", Format::JascPal}, Case{"e.pl", std::nullopt}, Case{"gpl", std::nullopt},
        Case{"f.png", std::nullopt}}) {
    EXPECT_EQ(PaletteFormats::FormatOf(c.name), c.format) << c.name;
  }
}

TEST(PaletteFormats, TakesTheVariantsThatToolsWrite) {
  // Alpha where a GIMP palette says its channels are RGBA; old Mac line ends; a byte-order mark.
  Palitra rgba = read(Format::Gpl, "GIMP Palette\nChannels: RGBA\n10 20 30 40 name\n");
  // A single colour: each inner list is one channel holding one value.
  EXPECT_TRUE(rgba == (Palitra{{10 / 255.0f}, {20 / 255.0f}, {30 / 255.0f}, {40 / 255.0f}}));
  // The literal is split after the byte-order mark because a hex escape takes in every hex digit
  // that follows, and would swallow the "FF". The last colour has no line end.
  EXPECT_TRUE(read(Format::Hex,
                   "\xEF\xBB\xBF"
                   "FF0000\r0080ff\r112233") == kThree);
  // The count says three; the blank lines after the third colour are not taken for more.
  EXPECT_TRUE(read(Format::JascPal, "JASC-PAL\n0100\n3\n255 0 0\n0 128 255\n17 34 51\n\n\n") ==
              kThree);
}

// The name a GIMP palette gives itself, as a row shows it and an export writes it again: control
// characters go, and a long one stops at a whole character within 64 bytes.
TEST(PaletteFormats, KeepsTheNameAGimpPaletteGivesItself) {
  const std::string sixtyThree(63, 'a');
  // The control character is joined on separately, since "\x01c" in one literal would be read as a
  // single escape. A tab counts as a control character too, so "a", "b" and "c" close up.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Name: Sunset  \n", "Sunset"},
      {"Name:Закат\n", "Закат"},
      {std::string("Name: a\tb") + '\x01' + "c\n", "abc"},
      {"Name: " + sixtyThree + "ж\n", sixtyThree},  // the two bytes of "ж" would pass 64
      {"Columns: 4\n", ""},
  };
  for (const auto& [header, name] : cases) {
    EXPECT_EQ(read(Format::Gpl, "GIMP Palette\n" + header + "1 2 3\n").Name, name) << header;
  }
  EXPECT_EQ(read(Format::Hex, "ff0000\n").Name, "");
}

TEST(PaletteFormats, RefusesDamagedAndForeignFilesWithAReason) {
  struct Case {
    Format format;
    std::string text;
  };
  // A valid header that still lacks colours, so a case built on it fails for the part it appends.
  const std::string gpl = "GIMP Palette\nName: x\n";
  const std::string pal = "JASC-PAL\n0100\n";
  // The case with a zero byte gives its length, 6, because a string built from the bare literal
  // would stop at the zero and leave a valid colour.
  const std::vector<Case> cases{
      {Format::Gpl, ""},
      {Format::Gpl, "Palette\n1 2 3\n"},
      {Format::Gpl, gpl},                // no colours
      {Format::Gpl, gpl + "1 2\n"},      // a channel missing
      {Format::Gpl, gpl + "256 0 0\n"},  // out of range
      {Format::Gpl, gpl + "-1 0 0\n"},
      {Format::Gpl, gpl + "1 2 x3\n"},
      {Format::Gpl, gpl + "1 2 3\nName: late\n"},  // a header after the colours
      {Format::Gpl, "GIMP Palette\nChannels: CMYK\n1 2 3 4\n"},
      {Format::Gpl, gpl + std::string("1 2 3\0", 6) + "\n"},
      {Format::Hex, ""},
      {Format::Hex, "ff00\n"},
      {Format::Hex, "gg0000\n"},
      {Format::Hex, "ff0000ff\n"},
      {Format::Hex, "ff0000 comment\n"},
      {Format::JascPal, ""},
      {Format::JascPal, "JASC\n0100\n1\n1 2 3\n"},
      {Format::JascPal, "JASC-PAL\n0200\n1\n1 2 3\n"},
      {Format::JascPal, pal + "0\n"},
      {Format::JascPal, pal + "three\n1 2 3\n"},
      {Format::JascPal, pal + "99999\n1 2 3\n"},
      {Format::JascPal, pal + "3\n1 2 3\n4 5 6\n"},  // fewer colours than it names
      {Format::JascPal, pal + "1\n1 2 3\n4 5 6\n"},  // more
      {Format::JascPal, pal + "1\n1 2 3 4\n"},
      {Format::JascPal, pal + "1\n1 2 300\n"},
  };
  for (const Case& c : cases) {
    EXPECT_THROW(read(c.format, c.text), PaletteFormats::Error) << c.text;
  }
}

TEST(PaletteFormats, RefusesMoreColoursThanAnyToolMakes) {
  std::string hex;
  // One line is one colour, so this lands exactly on the limit, which is still accepted; one line
  // more is refused.
  for (std::size_t i = 0; i < PaletteFormats::kMaxColors; ++i) hex += "123456\n";
  EXPECT_EQ(read(Format::Hex, hex).A.size(), PaletteFormats::kMaxColors);
  EXPECT_THROW(read(Format::Hex, hex + "123456\n"), PaletteFormats::Error);
}

TEST(PaletteFormats, ExportsAGimpPaletteThatReadsBackAsTheOpaqueColours) {
  // Read down the lists: the first colour is (1, 0.5, 0) with alpha 0.5, the second (0, 0, 1/255)
  // with alpha 1. The alpha is dropped on export, and 0.5 x 255 = 127.5 is written as 128, or 80
  // in hex.
  Palitra slots{{1, 0}, {0.5f, 0}, {0, 1 / 255.0f}, {0.5f, 1}};
  EXPECT_EQ(PaletteFormats::WriteGpl(slots, "slots"),
            "GIMP Palette\nName: slots\nColumns: 0\n#\n"
            "255 128   0\t#FF8000\n"
            "  0   0   1\t#000001\n");
  // The palette read back carries the name "three" while kThree has none, so the comparison is
  // expected to look at colours alone.
  Palitra back = read(Format::Gpl, PaletteFormats::WriteGpl(kThree, "three"));
  EXPECT_TRUE(back == kThree);
}

}  // namespace
