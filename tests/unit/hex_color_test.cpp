/*
 * Checks hex text against colours in both directions, table by table: parsed text is compared as
 * byte channels, so float error can't fail a case, and formatting starts from byte or float
 * colours.
 */
#include "palettes/hex_color.h"

#include <gtest/gtest.h>

#include "tests/printers.h"

namespace {

using engine::Color32;
using Program::UI::HexOf;
using Program::UI::ParseHexColor;

TEST(HexColor, TakesTheThreeFormsWithOrWithoutTheHashInAnyCase) {
  struct Case {
    const char* text;
    Color32 color;
  };
  for (const Case& c :
       {Case{"#FF8800", {255, 136, 0, 255}}, Case{"ff8800", {255, 136, 0, 255}},
        Case{"#f80", {255, 136, 0, 255}}, Case{"F80", {255, 136, 0, 255}},
        Case{"#12345678", {0x12, 0x34, 0x56, 0x78}}, Case{"aBcDeF00", {0xAB, 0xCD, 0xEF, 0}},
        Case{"  #000000 ", {0, 0, 0, 255}}}) {
    std::optional<engine::Color> color = ParseHexColor(c.text);
    ASSERT_TRUE(color) << c.text;
    EXPECT_EQ(engine::toColor32(*color), c.color) << c.text;
  }
}

TEST(HexColor, RefusesEverythingElse) {
  // Digit counts of 2, 4, 5, 7 and 9 miss the accepted 3, 6 and 8.
  for (const char* text : {"", "#", "##fff", "#ff", "#ffff", "#fffff", "#fffffff", "#fffffffff",
                           "#ggg", "#12 456", "0x123456", "red", "#FF8800 extra"}) {
    EXPECT_FALSE(ParseHexColor(text)) << text;
  }
}

TEST(HexColor, ShowsOpaqueColoursInSixDigitsAndTheOthersInEight) {
  EXPECT_EQ(HexOf(engine::toColor(Color32{255, 136, 0, 255})), "#FF8800");
  EXPECT_EQ(HexOf(engine::toColor(Color32{1, 2, 3, 128})), "#01020380");
  EXPECT_EQ(HexOf({0, 0, 0, 0}), "#00000000");
  // One step short of opaque is not opaque.
  EXPECT_EQ(HexOf(engine::toColor(Color32{10, 20, 30, 254})), "#0A141EFE");
  // Opacity is judged on the rounded byte, not on the float: 254.4 rounds to 254 and keeps its FE,
  // while 254.6 rounds to 255 and drops the alpha digits.
  EXPECT_EQ(HexOf({1, 1, 1, 254.4f / 255}), "#FFFFFFFE");
  EXPECT_EQ(HexOf({1, 1, 1, 254.6f / 255}), "#FFFFFF");
}

}  // namespace
