#include <set>
#include <span>
#include <string>
#include <utility>

#include "editor/tool_actions.h"
#include "palettes/palitra_panel.h"
#include "tests/behaviour/editor_fixture.h"
#include "tests/behaviour/skin_layout_table.h"

namespace {

using engine::Color32;
using Program::UI::PalitraPanel;
using scenes::Face;
using Texels = std::set<std::pair<int, int>>;

constexpr Color32 kRed{250, 10, 20, 255};  // a colour no default picture holds

// The part and face across the character's centre plane, as people who draw skins pair them.
std::string mirrorObject(const std::string& object) {
  const std::pair<std::string, std::string> swaps[] = {
      {"rhand", "lhand"}, {"rhandD", "lhandD"}, {"rfut", "lfut"}, {"rfutD", "lfutD"}};
  for (const auto& [a, b] : swaps) {
    if (object == a) return b;
    if (object == b) return a;
  }
  return object;
}
Face mirrorFace(Face face) {
  if (face == Face::Right) return Face::Left;
  if (face == Face::Left) return Face::Right;
  return face;
}

// Column c, row r of a face's picture (file rows down) as a texture texel (rows up).
std::pair<int, int> texelOf(const scenes::PixelRect& r, int column, int row) {
  return {r.x + column, 63 - (r.y + row)};
}

class MirrorTest : public EditorTest {
 protected:
  MirrorTest() { PalitraPanel::ColorList()->EditColor(engine::toColor(kRed)); }
  void pressM() {
    input().queueKeyDown({engine::Key::M});
    frames(1);
  }
  bool mirrorShownOn() { return app::findObject(runtime, "MirrorOn").activeSelf(); }
  // The first and the last column of each face's second row, so that a swap of columns shows,
  // go to the mirror face of the layout of these arms, columns reversed.
  void expectEachFaceSendsItsTexelsToTheMirrorFace(std::span<const layout::FaceLayout> faces,
                                                   layout::SkinArms arms) {
    for (const layout::FaceLayout& face : faces) {
      const scenes::PixelRect& from = face.rect;
      const scenes::PixelRect& to =
          layout::faceOf(mirrorObject(face.object), mirrorFace(face.face), arms).rect;
      for (int column : {0, from.width - 1}) {
        model("skin").CreateNewTexture();
        engine::Texture before = textureNow("skin");
        auto [x, y] = texelOf(from, column, 1);
        Program::Editor::PaintSquare(model("skin"), {x, y});
        Texels want{texelOf(from, column, 1), texelOf(to, to.width - 1 - column, 1)};
        EXPECT_EQ(changedTexels(before, *model("skin").GetTexture()), want)
            << face.object << " face " << static_cast<int>(face.face) << " column " << column;
      }
    }
  }
};

TEST_F(MirrorTest, EveryFaceOfBothLayersSendsItsTexelsToTheMirrorFaceColumnReversedSameRow) {
  click("Mirror");
  expectEachFaceSendsItsTexelsToTheMirrorFace(layout::kSkinFaces, layout::SkinArms::Classic);
}

TEST_F(MirrorTest, TheSlimArmsSendTheirTexelsToTheOtherSlimArm) {
  model("skin").LoadTexture(*assets.texture("textures/skin_slim.png"));
  ASSERT_EQ(model("skin").Arms(), layout::SkinArms::Slim);
  click("Mirror");
  expectEachFaceSendsItsTexelsToTheMirrorFace(layout::kSlimArmFaces, layout::SkinArms::Slim);
}

TEST_F(MirrorTest, TheSwitchAndKeyMTurnItOnAndOffAndShowIt) {
  EXPECT_FALSE(mirrorShownOn());
  click("Mirror");
  EXPECT_TRUE(PalitraPanel::Mirror()->IsOn());
  EXPECT_TRUE(mirrorShownOn());
  pressM();
  EXPECT_FALSE(PalitraPanel::Mirror()->IsOn());
  EXPECT_FALSE(mirrorShownOn());
  // Off, a stroke writes only the texel under the finger.
  engine::Texture before = textureNow("skin");
  stroke({onFace("head", Face::Front, 0.05f, 0.05f)});
  EXPECT_EQ(changedTexels(before, *model("skin").GetTexture()), (Texels{{40, 55}}));
}

// A window sends a key's press and its text both; typed into a field, the keys are the field's.
TEST_F(MirrorTest, KeysTypedIntoAFieldSwitchNeitherMirrorNorToolNorUndo) {
  stroke({onFace("head", Face::Front, 0.05f, 0.05f)});
  const engine::Texture painted = textureNow("skin");
  click("OpenPicker");
  click("PickerHex");
  for (engine::Key key : {engine::Key::M, engine::Key::F, engine::Key::E}) {
    input().queueKeyDown({key});
  }
  input().queueText("mfe");
  input().queueKeyDown({engine::Key::Z, true});
  frames(1);
  EXPECT_FALSE(PalitraPanel::Mirror()->IsOn());
  EXPECT_EQ(PalitraPanel::Instrument()->InstrumentTake(), Program::Editor::Instrument::Paint);
  EXPECT_TRUE(changedTexels(painted, *model("skin").GetTexture()).empty()) << "Ctrl+Z undid";
  click("PickerBack");
  pressM();
  EXPECT_TRUE(PalitraPanel::Mirror()->IsOn()) << "once the field is left, M is the switch again";
}

TEST_F(MirrorTest, AStrokeOnTheModelWritesBothSidesInOneRecordThatUndoesBoth) {
  click("LayerButton");  // the outer layer is the one painted
  stroke({onFace("head", Face::Front, 0.5f, 0.5f)});  // the record that undo goes back to
  pressM();
  engine::Texture before = textureNow("skin");
  // The outer right arm's front (file 44, 36, 4 wide) at its first column, over two frames.
  stroke({onFace("rhand", Face::Front, 0.1f, 0.1f), onFace("rhand", Face::Front, 0.1f, 0.3f)});
  // Its column 0 -> column 3 of the outer left arm's front (file 52, 52).
  EXPECT_EQ(changedTexels(before, *model("skin").GetTexture()),
            (Texels{{44, 63 - 37}, {44, 63 - 39}, {55, 63 - 53}, {55, 63 - 55}}));
  EXPECT_EQ(strokesRecorded(), 2);
  click("BackHistory");
  EXPECT_TRUE(changedTexels(before, *model("skin").GetTexture()).empty());
}

TEST_F(MirrorTest, TheEraserAndTheFillWriteTheMirrorFaceAndTheEyedropperIsUnaffected) {
  click("LayerButton");  // the outer layer is the one painted
  pressM();
  engine::Texture before = textureNow("skin");
  PalitraPanel::Instrument()->TakeFillColor();
  stroke({onFace("rhand", Face::Front, 0.5f, 0.5f)});
  Texels want;
  for (int row = 0; row < 12; ++row) {
    for (int column = 0; column < 4; ++column) {
      want.insert({44 + column, 63 - (36 + row)});  // the outer right arm's front
      want.insert({52 + column, 63 - (52 + row)});  // the outer left arm's front
    }
  }
  EXPECT_EQ(changedTexels(before, *model("skin").GetTexture()), want);
  // The head's front is its own mirror: filled once, the same 64 texels.
  before = textureNow("skin");
  stroke({onFace("head", Face::Front, 0.5f, 0.5f)});
  EXPECT_EQ(changedTexels(before, *model("skin").GetTexture()).size(), 64u);

  PalitraPanel::Instrument()->TakeErase();
  before = textureNow("skin");
  stroke({onFace("head", Face::Front, 0.05f, 0.05f)});
  EXPECT_EQ(changedTexels(before, *model("skin").GetTexture()), (Texels{{40, 55}, {47, 55}}));
  EXPECT_EQ(pixel("skin", 47, 55), (Color32{255, 255, 255, 0}));

  PalitraPanel::Instrument()->TakeColor();
  before = textureNow("skin");
  stroke({onFace("rhand", Face::Front, 0.5f, 0.5f)});
  EXPECT_TRUE(changedTexels(before, *model("skin").GetTexture()).empty());
  EXPECT_EQ(PalitraPanel::ColorList()->GetCurrentColor(), engine::toColor(kRed));
}

TEST_F(MirrorTest, OnTheItemAndTheBlockTheMirrorIsThePicturesVerticalCentreLine) {
  pressM();
  for (const char* which : {"item", "block"}) {
    click(which == std::string("item") ? "EditItem" : "EditBlock");
    engine::Texture before = textureNow(which);
    Program::Editor::PaintSquare(model(which), {2, 5});
    Program::Editor::PaintSquare(model(which), {15, 0});
    EXPECT_EQ(changedTexels(before, *model(which).GetTexture()),
              (Texels{{2, 5}, {13, 5}, {15, 0}, {0, 0}}))
        << which;
  }
}

}  // namespace
