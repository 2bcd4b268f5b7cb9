#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editor/tool_actions.h"
#include "palettes/palitra_panel.h"
#include "program/brush_size.h"
#include "program/holder.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using engine::Color32;
using Program::Editor::Instrument;
using Program::UI::PalitraPanel;
using scenes::Face;
using Texels = std::set<std::pair<int, int>>;

constexpr Color32 kRed{250, 10, 20, 255};  // a colour no default picture holds
constexpr Color32 kBlue{20, 30, 240, 255};
constexpr float kStep = 1.0f / 12;

// File pixels (x right, y down from the top) as texture texels (y up).
engine::Vec2Int texel(int fileX, int fileY) { return {fileX, 63 - fileY}; }

class ShadingTest : public EditorTest {
 protected:
  void setTexel(engine::Vec2Int t, Color32 c) {
    model("skin").UpdateTexture({t}, {engine::toColor(c)});
  }
  void choose(Instrument tool) { PalitraPanel::Instrument()->Take(tool); }
  Color32 at(engine::Vec2Int t) { return pixel("skin", t.x, t.y); }
  // The point of the outer head's front whose texel is file (40 + column, 8 + row).
  engine::Vec2 headFront(int column, int row) {
    return onFace("head", Face::Front, (column + 0.5f) / 8, (row + 0.5f) / 8);
  }
};

// Worked out by hand: the value is the largest channel; moving it by 1/12 of 255 (21.25) scales
// all three channels by the same factor, so that hue and saturation stay; 8-bit channels round.
TEST_F(ShadingTest, LightenAndDarkenMoveTheValueByATwelfthClampedAndLeaveTransparentTexels) {
  struct Case {
    Color32 before;
    float step;
    Color32 after;
  };
  const std::vector<Case> cases{
      {{200, 100, 50, 255}, kStep, {221, 111, 55, 255}},    // x 221.25 / 200
      {{200, 100, 50, 255}, -kStep, {179, 89, 45, 255}},    // x 178.75 / 200
      {{250, 100, 0, 255}, kStep, {255, 102, 0, 255}},      // clamped at 255: x 255 / 250
      {{255, 255, 255, 255}, kStep, {255, 255, 255, 255}},  // white stays white
      {{10, 5, 0, 255}, -kStep, {0, 0, 0, 255}},            // clamped at black
      {{0, 0, 0, 200}, kStep, {21, 21, 21, 200}},           // black turns grey; alpha kept
      {{255, 255, 255, 0}, kStep, {255, 255, 255, 0}},      // transparent: left alone
      {{30, 60, 90, 0}, -kStep, {30, 60, 90, 0}},
  };
  engine::Vec2Int t = texel(12, 12);
  for (const Case& c : cases) {
    setTexel(t, c.before);
    Program::Editor::StrokeTexels changed;
    Program::Editor::ShadeSquare(model("skin"), t, c.step, changed);
    EXPECT_EQ(at(t), c.after) << "step " << c.step;
  }
}

TEST_F(ShadingTest, AStrokeShadesEachTexelOnceAndItsMirrorOnceInOneRecord) {
  engine::Vec2Int t = texel(41, 9);       // the outer head's front, second column, second row
  engine::Vec2Int mirror = texel(46, 9);  // column 7 - 1
  setTexel(t, {200, 100, 50, 255});
  setTexel(mirror, {200, 100, 50, 255});
  click("Mirror");
  choose(Instrument::Lighten);
  std::size_t records = model("skin").GetHistory().stories().size();
  // Over the texel, away and back again, held: one step.
  stroke({headFront(1, 1), headFront(2, 1), headFront(1, 1), headFront(1, 1)});
  EXPECT_EQ(at(t), (Color32{221, 111, 55, 255}));
  EXPECT_EQ(at(mirror), (Color32{221, 111, 55, 255}));
  EXPECT_EQ(model("skin").GetHistory().stories().size(), records + 2);  // the start, the stroke
  // The next stroke shades it again, from 221: x 242.25 / 221; darkening takes it back.
  stroke({headFront(1, 1)});
  EXPECT_EQ(at(t), (Color32{242, 122, 60, 255}));
  choose(Instrument::Darken);
  stroke({headFront(1, 1), headFront(1, 1)});
  EXPECT_EQ(at(t), (Color32{221, 111, 55, 255}));
}

TEST_F(ShadingTest, NoiseWritesTheSlotsColourWithinATwelfthOfItsValueTheSameForTheSameSeed) {
  PalitraPanel::ColorList()->EditColor(engine::toColor(Color32{200, 100, 50, 255}));
  Program::Holder<Program::Editor::BrushSize>::Required().Set(3);
  choose(Instrument::Noise);
  auto paintNoise = [&] {
    model("skin").CreateNewTexture();
    engine::Texture before = textureNow("skin");
    stroke({headFront(3, 3), headFront(3, 3)});
    std::vector<Color32> out;
    for (auto [x, y] : changedTexels(before, *model("skin").GetTexture()))
      out.push_back(pixel("skin", x, y));
    return out;
  };
  std::vector<Color32> first = paintNoise();
  ASSERT_EQ(first.size(), 9u);
  std::set<int> reds;
  for (Color32 c : first) {
    // 200 moved by at most 21.25 either way; green and blue keep their shares of red.
    EXPECT_GE(c.r, 178);
    EXPECT_LE(c.r, 222);
    EXPECT_NEAR(c.g, c.r / 2.0, 1.0);
    EXPECT_NEAR(c.b, c.r / 4.0, 1.0);
    EXPECT_EQ(c.a, 255);
    reds.insert(c.r);
  }
  EXPECT_GT(reds.size(), 3u);  // noise, not one colour
  // A new editor starts its random source from the same seed.
  runtime.loadSceneNow(scenes::kEditorScene);
  frames(1);
  PalitraPanel::ColorList()->EditColor(engine::toColor(Color32{200, 100, 50, 255}));
  Program::Holder<Program::Editor::BrushSize>::Required().Set(3);
  choose(Instrument::Noise);
  EXPECT_EQ(paintNoise(), first);
}

TEST_F(ShadingTest, ReplaceGivesEveryTexelOfTheTappedColourTheSlotsColourWithoutMirror) {
  // Three texels of red: on the head's front, the body's front and the left leg; one beside of
  // another colour. The mirror of the tapped texel is not red and stays as it was.
  const std::vector<engine::Vec2Int> reds{texel(41, 9), texel(22, 25), texel(20, 55)};
  for (engine::Vec2Int t : reds) setTexel(t, kRed);
  setTexel(texel(42, 9), {251, 10, 20, 255});
  click("Mirror");
  PalitraPanel::ColorList()->EditColor(engine::toColor(kBlue));
  choose(Instrument::Replace);
  std::size_t records = model("skin").GetHistory().stories().size();
  engine::Texture before = textureNow("skin");
  // Dragged on over another texel: still the one replace of the tapped colour.
  stroke({headFront(1, 1), headFront(2, 1)});
  Texels want;
  for (engine::Vec2Int t : reds) want.insert({t.x, t.y});
  EXPECT_EQ(changedTexels(before, *model("skin").GetTexture()), want);
  for (engine::Vec2Int t : reds) EXPECT_EQ(at(t), kBlue);
  EXPECT_EQ(model("skin").GetHistory().stories().size(), records + 2);
}

}  // namespace
