#include "program/brush_size.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editor/tool_actions.h"
#include "palettes/palitra_panel.h"
#include "program/holder.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using engine::Color32;
using Program::Holder;
using Program::Editor::BrushSize;
using Program::UI::PalitraPanel;
using Texels = std::set<std::pair<int, int>>;

constexpr Color32 kRed{250, 10, 20, 255};  // a colour no default picture holds

// File pixels (x right, y down from the top) as texture texels (y up).
std::pair<int, int> texel(int fileX, int fileY) { return {fileX, 63 - fileY}; }
Texels texels(std::initializer_list<std::pair<int, int>> filePixels) {
  Texels out;
  for (auto [x, y] : filePixels) out.insert(texel(x, y));
  return out;
}

class BrushSizeTest : public EditorTest {
 protected:
  BrushSizeTest() { PalitraPanel::ColorList()->EditColor(engine::toColor(kRed)); }
  BrushSize& size() { return Holder<BrushSize>::Required(); }
  void press(engine::Key key) {
    input().queueKeyDown({key});
    frames(1);
  }
};

// The rectangles come from the skin layout: the inner head's front is file x 8..15, y 8..15, its
// right side x 0..7 and top y 0..7 beside it; the inner right arm's front x 44..47, y 20..31, and
// its mirror, the inner left arm's front, x 36..39, y 52..63.
TEST_F(BrushSizeTest, TheSquareStaysOnTheFaceOfItsCentreAndMirrorsEachTexel) {
  struct Case {
    const char* what;
    int size;
    bool mirror;
    std::pair<int, int> centre;  // file pixel
    Texels painted;              // file pixels, as texels
  };
  const std::vector<Case> cases{
      {"size 1", 1, false, {8, 8}, texels({{8, 8}})},
      {"size 2 inside the face",
       2,
       false,
       {10, 10},
       texels({{10, 10}, {11, 10}, {10, 11}, {11, 11}})},
      {"size 3 inside the face",
       3,
       false,
       {12, 12},
       texels({{11, 11},
               {12, 11},
               {13, 11},
               {11, 12},
               {12, 12},
               {13, 12},
               {11, 13},
               {12, 13},
               {13, 13}})},
      {"size 3 at the face's top-left corner: the side and the top are left alone",
       3,
       false,
       {8, 8},
       texels({{8, 8}, {9, 8}, {8, 9}, {9, 9}})},
      {"size 2 at the face's bottom-right corner: the left side and the unused rows too",
       2,
       false,
       {15, 15},
       texels({{15, 15}})},
      {"size 2 mirrored across the head's front",
       2,
       true,
       {8, 8},
       texels({{8, 8}, {9, 8}, {8, 9}, {9, 9}, {15, 8}, {14, 8}, {15, 9}, {14, 9}})},
      {"size 3 at the right arm's front corner, mirrored onto the left arm",
       3,
       true,
       {44, 20},
       texels({{44, 20}, {45, 20}, {44, 21}, {45, 21}, {39, 52}, {38, 52}, {39, 53}, {38, 53}})},
      {"size 3 on no face paints its centre alone", 3, false, {0, 0}, texels({{0, 0}})},
  };
  for (const Case& c : cases) {
    model("skin").CreateNewTexture();
    if (PalitraPanel::Mirror()->IsOn() != c.mirror) PalitraPanel::Mirror()->Toggle();
    size().Set(c.size);
    engine::Texture before = textureNow("skin");
    auto [x, y] = texel(c.centre.first, c.centre.second);
    Program::Editor::PaintSquare(model("skin"), {x, y});
    EXPECT_EQ(changedTexels(before, *model("skin").GetTexture()), c.painted) << c.what;
    for (auto [px, py] : c.painted) EXPECT_EQ(pixel("skin", px, py), kRed) << c.what;
  }
}

TEST_F(BrushSizeTest, TheEraserTakesTheSameSquare) {
  size().Set(2);
  engine::Texture before = textureNow("skin");
  auto [x, y] = texel(10, 10);
  Program::Editor::EraseSquare(model("skin"), {x, y});
  EXPECT_EQ(changedTexels(before, *model("skin").GetTexture()),
            texels({{10, 10}, {11, 10}, {10, 11}, {11, 11}}));
  EXPECT_EQ(pixel("skin", x, y), (Color32{255, 255, 255, 0}));
}

TEST_F(BrushSizeTest, KeysStepTheSizeBetweenOneAndThree) {
  struct Step {
    engine::Key key;
    int size;
  };
  const std::vector<Step> steps{{engine::Key::RightBracket, 2}, {engine::Key::RightBracket, 3},
                                {engine::Key::RightBracket, 3}, {engine::Key::LeftBracket, 2},
                                {engine::Key::LeftBracket, 1},  {engine::Key::LeftBracket, 1}};
  EXPECT_EQ(size().Size(), 1);
  for (const Step& step : steps) {
    press(step.key);
    EXPECT_EQ(size().Size(), step.size);
  }
}

TEST_F(BrushSizeTest, AStrokeOfSizeThreeIsOneRecord) {
  size().Set(3);
  engine::Texture before = textureNow("skin");
  stroke({onFace("head", scenes::Face::Front, 0.3f, 0.3f),
          onFace("head", scenes::Face::Front, 0.7f, 0.7f)});
  // Two squares of nine on the outer head's front (file x 40..47, y 8..15), far from its edges.
  EXPECT_EQ(changedTexels(before, *model("skin").GetTexture()).size(), 18u);
  EXPECT_EQ(model("skin").GetHistory().stories().size(), 2u);  // the picture before, and it
}

}  // namespace
