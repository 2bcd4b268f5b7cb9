/*
 * Tests text from bytes to pixels in three layers: UTF-8 decoding, a font's layout and rendering,
 * and the Text component that shows the picture on a canvas. The lower layers serve as the measure
 * for the upper ones: layouts are compared with decoded text, and the component's texture with
 * what Font::render gives for the same words and size. Font pictures have their rows top-down and
 * textures bottom-up, so the comparisons turn one of them over. The component tests build a small
 * canvas scene and run a frame after changes that need a new layout.
 */
#include "engine/ui/text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

#include "engine/text/font.h"
#include "engine/text/utf8.h"
#include "tests/unit/ui_test_scene.h"

namespace {

using engine::Vec2;
using engine::text::Alignment;
using engine::text::Coverage;
using engine::text::Font;
using engine::text::FontError;
using engine::text::TextLayout;
using engine::ui::Rect;
using engine::ui::Text;
using engine::ui::TextAlignment;
namespace utf8 = engine::text::utf8;
using uitest::dejaVuSans;

constexpr char32_t kBad = utf8::kReplacementCharacter;

// ---- UTF-8 ----

struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u32string expected;
};

TEST(Utf8, DecodesValidTextAndReplacesEachMaximalInvalidSubpart) {
  // A sequence that is valid as far as it goes but cut short gives one replacement for all its
  // bytes, as F0 9F 98 at the end does. A byte that cannot follow its lead ends the sequence at
  // once: 80 may not follow E0, so E0 80 AF gives three.
  const DecodeCase cases[] = {
      {"ascii", "abc", U"abc"},
      {"two, three and four bytes", "\xD0\x96\xE2\x82\xAC\xF0\x9F\x98\x80",
       U"\u0416\u20AC\U0001F600"},
      {"stray continuation", "a\x80z", {U'a', kBad, U'z'}},
      {"invalid lead", "\xFF\xFE", {kBad, kBad}},
      {"overlong slash", "\xC0\xAF", {kBad, kBad}},
      {"overlong three bytes", "\xE0\x80\xAF", {kBad, kBad, kBad}},
      {"surrogate", "\xED\xA0\x80", {kBad, kBad, kBad}},
      {"above U+10FFFF", "\xF4\x90\x80\x80", {kBad, kBad, kBad, kBad}},
      {"cut at the end", "a\xF0\x9F\x98", {U'a', kBad}},
      {"cut before ascii", "\xE2\x82z", {kBad, U'z'}},
  };
  for (const DecodeCase& c : cases) {
    EXPECT_EQ(utf8::decode(c.bytes), c.expected) << c.name;
    // The count must agree with decode, replacements included.
    EXPECT_EQ(utf8::length(c.bytes), c.expected.size()) << c.name;
  }
}

TEST(Utf8, StepsBackOverTheSameCharactersItStepsForwardOver) {
  // Mixes whole characters with a stray continuation, sequences cut in the middle and at the end,
  // an overlong form and a surrogate, where the two directions could most easily disagree.
  const std::string text = "a\xD0\x96\x80\xE2\x82\xF0\x9F\x98\x80\xC0\xAF\xED\xA0\x80z\xE2\x82";
  // Both walks include 0 and the text's size, so once one is reversed the lists must match entry
  // for entry.
  std::vector<std::size_t> forward{0};
  while (forward.back() < text.size()) forward.push_back(utf8::nextBoundary(text, forward.back()));
  std::vector<std::size_t> backward{text.size()};
  while (backward.back() > 0) backward.push_back(utf8::previousBoundary(text, backward.back()));
  std::reverse(backward.begin(), backward.end());
  EXPECT_EQ(forward, backward);
}

// ---- Font ----

TEST(Font, RejectsWhatIsNotAFont) {
  EXPECT_THROW(Font::fromBytes({}), FontError);
  EXPECT_THROW(Font::fromBytes(std::vector<std::uint8_t>(2000, 0x41)), FontError);
  try {
    Font::fromFile("/nonexistent/NoSuch.ttf");
    // Reached only if fromFile did not throw.
    FAIL() << "a missing font loaded";
  } catch (const FontError& e) {
    // The message has to name the file, so that the user can tell which font is missing.
    EXPECT_NE(std::string(e.what()).find("NoSuch.ttf"), std::string::npos) << e.what();
  }
}

// The share of pixels more than half covered. The picture must have pixels, since their number is
// the divisor.
double coveredShare(const Coverage& c) {
  long covered =
      std::count_if(c.alpha.begin(), c.alpha.end(), [](std::uint8_t a) { return a > 127; });
  return static_cast<double>(covered) / static_cast<double>(c.alpha.size());
}

TEST(Font, RendersLatinAndCyrillicAtAPlausibleSize) {
  Font& font = *dejaVuSans();
  const int size = 32;
  for (std::string word :
       {"Hello", "\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82"}) {  // Привет
    for (char32_t c : utf8::decode(word)) EXPECT_TRUE(font.hasGlyph(c)) << word;
    // At size 32 the bounds below come to 80 to 192 pixels for the width and 32 to 48 for the
    // height.
    Coverage picture = font.render(word, {size});
    // Six or five letters of an em size of 32: roughly 0.5 to 0.8 em each; a line is about 1.2 em.
    EXPECT_GT(picture.width, 5 * size / 2) << word;
    EXPECT_LT(picture.width, 6 * size) << word;
    EXPECT_GT(picture.height, size) << word;
    EXPECT_LT(picture.height, 3 * size / 2) << word;
    // The two bounds rule out a blank picture and a filled block.
    EXPECT_GT(coveredShare(picture), 0.05) << word;
    EXPECT_LT(coveredShare(picture), 0.5) << word;
  }
}

// Reads the characters back from the placed glyphs, so it shows what was laid out and not what was
// asked for.
std::u32string lineText(const engine::text::TextLine& line) {
  std::u32string out;
  for (const auto& g : line.glyphs) out.push_back(g.codePoint);
  return out;
}

TEST(Font, ShowsInvalidUtf8AsReplacementCharacters) {
  // FF can begin no character, and C3 begins a two-byte one that the text's end cuts off, so each
  // becomes one replacement.
  TextLayout laid = dejaVuSans()->layout("ab\xFF\xC3", {20});
  ASSERT_EQ(laid.lines.size(), 1u);
  EXPECT_EQ(lineText(laid.lines[0]), (std::u32string{U'a', U'b', kBad, kBad}));
  EXPECT_GT(dejaVuSans()->render("\xFF\xFF", {20}).width, 0);
}

TEST(Font, WrapsAtSpacesWithinTheWidth) {
  const std::string sentence = "The quick brown fox jumps over the lazy dog near the riverbank";
  const float width = 120;
  TextLayout laid = dejaVuSans()->layout(sentence, {20, Alignment::Left, width});
  ASSERT_GT(laid.lines.size(), 2u);
  std::u32string joined;
  for (const auto& line : laid.lines) {
    EXPECT_LE(line.width, width);
    std::u32string text = lineText(line);
    // The space at a break belongs to neither line. That is why putting single spaces back between
    // the lines must restore the sentence.
    EXPECT_NE(text.front(), U' ');
    EXPECT_NE(text.back(), U' ');
    joined += (joined.empty() ? U"" : U" ") + text;
  }
  EXPECT_EQ(joined, utf8::decode(sentence)) << "a word was split or lost";
  Coverage picture = dejaVuSans()->render(sentence, {20, Alignment::Left, width});
  EXPECT_LE(picture.width, width);
  // Rendering wraps by the same rules as layout, so the heights have to agree.
  EXPECT_EQ(picture.height, laid.height);
}

TEST(Font, BreaksAWordWiderThanTheLineInsideIt) {
  TextLayout laid = dejaVuSans()->layout("Incomprehensibilities", {20, Alignment::Left, 50});
  ASSERT_GT(laid.lines.size(), 2u);
  for (const auto& line : laid.lines) EXPECT_LE(line.width, 50);
}

TEST(Font, AlignsEachLineWithinTheWidest) {
  const std::string text = "ab\nmuch longer line";
  for (Alignment alignment : {Alignment::Left, Alignment::Center, Alignment::Right}) {
    TextLayout laid = dejaVuSans()->layout(text, {20, alignment});
    ASSERT_EQ(laid.lines.size(), 2u);
    const auto& shortLine = laid.lines[0];
    int start = shortLine.glyphs.front().x;
    // The free space is the widest line's width less the short line's: none of it goes before the
    // text for Left, half for Center and all for Right.
    int expected = alignment == Alignment::Left ? 0
                   : alignment == Alignment::Center
                       ? (laid.width - static_cast<int>(shortLine.width)) / 2
                       : laid.width - static_cast<int>(shortLine.width);
    EXPECT_NEAR(start, expected, 1) << static_cast<int>(alignment);
    EXPECT_EQ(dejaVuSans()->layout("ab   ", {20, alignment}).width,
              dejaVuSans()->layout("ab", {20, alignment}).width)
        << "trailing spaces moved the line";
  }
}

TEST(Font, KernsPairsThatTheFontKerns) {
  Font& font = *dejaVuSans();
  if (!font.hasKerning()) GTEST_SKIP() << "this copy of the font has no kerning table";
  // Where the V starts after an A. Kerning draws it in under the A's slope, so it must be nearer
  // than the full width of an A by itself.
  int pair = font.layout("AV", {40}).lines[0].glyphs[1].x;
  int alone = font.layout("A", {40}).width;
  EXPECT_LT(pair, alone);
}

TEST(Font, CachesGlyphsPerSize) {
  Font& font = *dejaVuSans();
  font.render("cache me", {23});
  // Compared with later counts and not with a fixed number, so glyphs cached earlier do not
  // matter.
  std::size_t cached = font.cachedGlyphCount();
  font.render("cache me", {23});
  EXPECT_EQ(font.cachedGlyphCount(), cached);
  font.render("cache me", {24});
  EXPECT_GT(font.cachedGlyphCount(), cached);
}

// ---- Text ----

struct LabelScene {
  // Must stand before ui, as must area: ui's initialiser runs the builder, which sets this pointer
  // and reads area. Declared after it, the nullptr here would wipe out the pointer just set.
  Text* label = nullptr;
  const Rect area{{100, 200}, {400, 60}};
  uitest::UiScene ui{[this](engine::Scene& scene, engine::Transform& canvas) {
    label = &uitest::makeRect(scene, canvas, "Label", area).addComponent<Text>();
    label->text = "Label";
    label->fontSize = 24;
  }};
};

TEST(Text, RasterisesAgainOnlyWhenWhatItShowsChanges) {
  struct Change {
    const char* name;
    // The scale is passed by reference because it is an argument of rendered and no property of
    // the label.
    void (*apply)(Text&, float& scale);
    bool newPicture;
  };
  // The colour needs no new picture because the texels are white with coverage as alpha. The
  // rectangle's width matters only when lines wrap to it.
  const Change changes[] = {
      {"nothing", [](Text&, float&) {}, false},
      {"colour",
       [](Text& t, float&) {
         t.color = {1, 0, 0, 1};
       },
       false},
      {"rectangle, not wrapping", [](Text& t, float&) { t.rectTransform()->sizeDelta.x = 300; },
       false},
      {"text", [](Text& t, float&) { t.text = "Other"; }, true},
      {"font size", [](Text& t, float&) { t.fontSize = 30; }, true},
      {"scale", [](Text&, float& scale) { scale = 2; }, true},
      {"alignment", [](Text& t, float&) { t.alignment = TextAlignment::Left; }, true},
      {"wrapping", [](Text& t, float&) { t.wrap = true; }, true},
  };
  for (const Change& change : changes) {
    LabelScene s;
    float scale = 1;
    engine::TexturePtr before = s.label->rendered(scale).texture;
    ASSERT_NE(before, nullptr);
    change.apply(*s.label, scale);
    s.ui.frame();  // lays the canvas out again
    // A different texture pointer is the sign that the text was rasterised anew.
    EXPECT_EQ(s.label->rendered(scale).texture != before, change.newPicture) << change.name;
  }
}

TEST(Text, RasterisesAgainWhenAWrappingRectangleChangesWidth) {
  LabelScene s;
  s.label->wrap = true;
  engine::TexturePtr before = s.label->rendered(1).texture;
  s.label->rectTransform()->sizeDelta.x = 300;
  s.ui.frame();
  EXPECT_NE(s.label->rendered(1).texture, before);
}

TEST(Text, PlacesThePictureInsideItsRectangleByAlignment) {
  for (TextAlignment alignment :
       {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right}) {
    LabelScene s;
    s.label->alignment = alignment;
    Text::Rendered r = s.label->rendered(1);
    ASSERT_NE(r.texture, nullptr);
    // One texel to a screen pixel, so the picture is not resampled.
    EXPECT_EQ(r.screenRect.size, (Vec2{float(r.texture->width()), float(r.texture->height())}));
    const Rect& area = s.area;
    EXPECT_GE(r.screenRect.min.x, area.min.x);
    EXPECT_LE(r.screenRect.max().x, area.max().x);
    EXPECT_NEAR(r.screenRect.center().y, area.center().y, 1);
    float expectedX = alignment == TextAlignment::Left ? area.min.x
                      : alignment == TextAlignment::Right
                          ? area.max().x - r.screenRect.size.x
                          : area.center().x - r.screenRect.size.x / 2;
    // A pixel of tolerance, because the picture is moved to a whole pixel, as the next check
    // requires.
    EXPECT_NEAR(r.screenRect.min.x, expectedX, 1) << static_cast<int>(alignment);
    EXPECT_EQ(r.screenRect.min.x, std::round(r.screenRect.min.x)) << "texels off the pixel grid";
  }
}

TEST(Text, DrawsWhiteTexelsWithCoverageAsAlpha) {
  LabelScene s;
  // Font size 24 at scale 2 has to match the font's own picture at 48.
  Text::Rendered r = s.label->rendered(2);
  Coverage expected = dejaVuSans()->render("Label", {48, Alignment::Center});
  ASSERT_EQ(r.texture->width(), expected.width);
  ASSERT_EQ(r.texture->height(), expected.height);
  int covered = 0;
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      engine::Color32 texel = r.texture->getPixel32(x, y);
      // Texture rows run bottom-up, coverage rows top-down.
      std::uint8_t alpha =
          expected.alpha[static_cast<std::size_t>((expected.height - 1 - y) * expected.width + x)];
      ASSERT_EQ(texel, (engine::Color32{255, 255, 255, alpha})) << x << ", " << y;
      covered += alpha > 0;
    }
  }
  // Keeps two blank pictures from passing as equal.
  EXPECT_GT(covered, 0);
}

TEST(Text, MeasuresInCanvasUnits) {
  LabelScene s;
  Vec2 atScaleOne = s.label->preferredSize();
  Text::Rendered r = s.label->rendered(1);
  EXPECT_EQ(atScaleOne, r.screenRect.size);

  s.ui.runtime.screen() = {2560, 1440};  // canvas scale 2
  s.ui.frame();
  Vec2 atScaleTwo = s.label->preferredSize();
  // Glyph sizes round differently at the two scales, so the measures may differ by a little, but
  // must not double.
  EXPECT_NEAR(atScaleTwo.x, atScaleOne.x, 2);
  EXPECT_NEAR(atScaleTwo.y, atScaleOne.y, 2);

  s.label->text.clear();
  EXPECT_EQ(s.label->preferredSize(), Vec2{});
  EXPECT_EQ(s.label->rendered(2).texture, nullptr);
}

// A label in a panel scaled down to fit a small room is drawn at the panel's size, and still
// measured in its own units, so that it fits where it fitted before the panel shrank.
TEST(Text, ShrinksWithAParentScaledDown) {
  LabelScene s;
  Vec2 whole = s.label->preferredSize();
  s.label->transform().setLocalScale({0.5f, 0.5f, 1});
  s.ui.frame();
  Text::Rendered r = s.label->rendered(1);
  // The parent scale of 0.5 turns the font size of 24 into 12, though rendered is still asked for
  // scale 1.
  Coverage half = dejaVuSans()->render("Label", {12, Alignment::Center});
  ASSERT_NE(r.texture, nullptr);
  EXPECT_EQ(r.texture->width(), half.width);
  EXPECT_EQ(r.texture->height(), half.height);
  EXPECT_NEAR(s.label->preferredSize().x, whole.x, 2);
  EXPECT_NEAR(s.label->widthOf("Label"), whole.x, 2);
}

// A line cut with an ellipsis stays inside its rectangle; one that fits is drawn whole.
TEST(Text, CutsALongLineWithAnEllipsisToItsWidth) {
  Text* label = nullptr;
  uitest::UiScene ui([&](engine::Scene& scene, engine::Transform& canvas) {
    label = &uitest::makeRect(scene, canvas, "Label", {{100, 100}, {120, 30}}).addComponent<Text>();
    label->fontSize = 20;
    label->ellipsis = true;
  });
  label->text = "castle";
  float whole = label->rendered(1).screenRect.size.x;
  EXPECT_NEAR(whole, label->widthOf("castle"), 2) << "a name that fits is not cut";
  label->text = "a_castle_with_a_very_long_name_indeed_64x64";
  // Makes sure that the text really is too wide, or the checks on the cut would prove nothing.
  ASSERT_GT(label->widthOf(label->text), 120);
  Text::Rendered cut = label->rendered(1);
  EXPECT_LE(cut.screenRect.size.x, 120);
  // The space left over must be less than a wide letter and the mark would take, with 2 units for
  // rounding.
  EXPECT_GT(cut.screenRect.size.x, 120 - label->widthOf("W\u2026") - 2)
      << "as much as fits is kept";

  // At each width the picture is that of the longest start, whole characters, that fits with the
  // mark, found here by trying every start; kerned pairs and a combining accent among them.
  label->text = "AVATAR \u0422\u0443\u0301\u0447\u0430 \u0401\u043b\u043a\u0430 WAVY_castle";
  const std::string mark = "\u2026";
  // 240 is the widest rectangle tried below, so the text has to be cut at each width.
  ASSERT_GT(label->widthOf(label->text), 240);
  for (float width : {8.0f, 19.0f, 33.0f, 57.0f, 88.0f, 121.0f, 176.0f, 240.0f}) {
    label->rectTransform()->sizeDelta.x = width;
    ui.frame();
    // The mark alone is expected when no start fits beside it, even if the rectangle is narrower
    // than the mark.
    std::string longest = mark;
    for (std::size_t at = 0; at < label->text.size();) {
      // Steps by whole characters, so the substring never ends inside a multi-byte one.
      at = utf8::nextBoundary(label->text, at);
      std::string start = label->text.substr(0, at) + mark;
      // The search goes on after a start that is too wide, since kerning can let a longer one fit
      // again.
      if (label->widthOf(start) <= width) longest = start;
    }
    Coverage expected = dejaVuSans()->render(longest, {20});
    Text::Rendered shown = label->rendered(1);
    ASSERT_NE(shown.texture, nullptr);
    std::vector<std::uint8_t> alpha;
    // Reads the texture from its top row down, to match the order of the coverage.
    for (int y = shown.texture->height() - 1; y >= 0; --y) {
      for (int x = 0; x < shown.texture->width(); ++x) {
        alpha.push_back(shown.texture->getPixel32(x, y).a);
      }
    }
    EXPECT_EQ(shown.texture->width(), expected.width) << width << ": " << longest;
    EXPECT_TRUE(alpha == expected.alpha) << width << ": " << longest;
  }
}

}  // namespace
