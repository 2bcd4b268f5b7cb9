#include <string>

#include "editor/uv.h"
#include "palettes/palitra_panel.h"
#include "tests/behaviour/editor_fixture.h"
#include "tests/behaviour/skin_layout_table.h"

namespace {

using engine::Color32;
using Program::UI::PalitraPanel;
using scenes::Face;

constexpr Color32 kFillColor{20, 200, 90, 128};  // half transparent: the alpha is written too

class FillTest : public EditorTest {
 protected:
  FillTest() {
    auto* slots = PalitraPanel::ColorList();
    slots->SetColor(slots->Current(), engine::toColor(kFillColor));
    PalitraPanel::Instrument()->TakeFillColor();
  }

  // Taps the middle of a face and checks that exactly the texels of its rectangle (file pixels)
  // took the fill colour while every other texel kept its own.
  void expectTapFillsExactly(const layout::FaceLayout& face, const std::string& which) {
    expectTapFillsExactly(onFace(face.object, face.face, 0.5f, 0.5f), face.rect, which,
                          face.object + (" face " + std::to_string(static_cast<int>(face.face))));
  }
  void expectTapFillsExactly(engine::Vec2 screen, const scenes::PixelRect& rect,
                             const std::string& which, const std::string& what) {
    const engine::Texture& texture = *model(which).GetTexture();
    engine::Texture before(1, 1);
    before.copyFrom(texture);
    stroke({screen});
    int size = texture.height();
    int wrong = 0;
    for (int y = 0; y < size; ++y) {
      for (int x = 0; x < texture.width(); ++x) {
        bool inFace = x >= rect.x && x < rect.x + rect.width && y >= size - rect.y - rect.height &&
                      y < size - rect.y;
        Color32 want = inFace ? kFillColor : before.getPixel32(x, y);
        if (texture.getPixel32(x, y) != want && wrong++ < 3) {
          ADD_FAILURE() << what << ": texel (" << x << ", " << y << ") is "
                        << texture.getPixel32(x, y) << ", want " << want;
        }
      }
    }
  }
};

TEST_F(FillTest, ATapOnAFaceOfASlimArmFillsExactlyThatFacesTexels) {
  model("skin").LoadTexture(*assets.texture("textures/skin_slim.png"));
  ASSERT_EQ(model("skin").Arms(), layout::SkinArms::Slim);
  click("LayerButton");
  for (const layout::FaceLayout& face : layout::kSlimArmFaces) {
    showOnlySkinPart(face.object);
    lookFrom(face.face);
    expectTapFillsExactly(face, "skin");
  }
}

TEST_F(FillTest, ATapOnAnyFaceOfTheSkinFillsExactlyThatFacesTexels) {
  // The outer layer, transparent in the default picture, in the state that paints it.
  click("LayerButton");
  for (const layout::FaceLayout& face : layout::kSkinFaces) {
    // Alone, so that neither the other layer nor a neighbour is in the way.
    showOnlySkinPart(face.object);
    lookFrom(face.face);
    expectTapFillsExactly(face, "skin");
  }
  // One record a stroke.
  EXPECT_EQ(strokesRecorded(), 72);
}

TEST_F(FillTest, ATapOnAnyFaceOfTheBlockOrTheItemFillsItsWholeTexture) {
  std::string shown = "skin";
  for (const layout::FaceLayout& face : layout::kBlockAndItemFaces) {
    if (face.object != shown) {
      shown = face.object;
      click(shown == "block" ? "EditBlock" : "EditItem");
    }
    lookFrom(face.face);
    model(shown).CreateNewTexture();  // the default picture again, so each tap shows
    expectTapFillsExactly(face, shown);
  }
}

// Through the outer layer, transparent there in the default picture, onto the inner one.
TEST_F(FillTest, AStrokeFillsEveryFaceItCrossesInOneRecordAndUploadsOnlyWhatChanged) {
  engine::Vec2 onHead = onFace("headD", Face::Front, 0.5f, 0.5f);
  engine::Vec2 onBody = onFace("bodyD", Face::Front, 0.5f, 0.5f);
  const engine::Texture& texture = *model("skin").GetTexture();
  std::uint64_t version = texture.version();
  stroke({onHead, onHead, onHead, onBody});
  // One upload for each face filled: the frames held on a filled face, and the frame of the lift
  // (the finger is still down in it), write what the texels hold already.
  EXPECT_EQ(texture.version(), version + 2);
  for (auto [x, y] : {std::pair{8, 48}, {15, 55}, {20, 32}, {27, 43}}) {
    EXPECT_EQ(pixel("skin", x, y), kFillColor) << x << ", " << y;
  }
  EXPECT_EQ(strokesRecorded(), 1);
  EXPECT_EQ(model("skin").GetHistory().stories().size(), 2u);  // the picture before it, and it
}

TEST_F(FillTest, InTheUVViewATexelFillsTheRegionOfTheFaceItLiesIn) {
  click("UVButton");
  const engine::ui::Image& picture =
      *static_cast<Program::Editor::UVSkin&>(*model("skin").GetUv()).image;
  float side = picture.rectTransform()->rect().size.x;
  auto texelOnScreen = [&](float x, float y) {
    engine::Vec3 p =
        picture.transform().transformPoint({(x + 0.5f) / 64 * side, (y + 0.5f) / 64 * side, 0});
    return engine::Vec2{p.x, p.y};
  };
  // The texel (41, 50) lies in the outer head's front: file rectangle (40, 8, 8, 8).
  expectTapFillsExactly(texelOnScreen(41, 50), {40, 8, 8, 8}, "skin", "the outer head's front");
  EXPECT_EQ(strokesRecorded(), 1);

  // The unused top-left corner of a skin file belongs to no face: nothing is painted.
  std::uint64_t version = model("skin").GetTexture()->version();
  stroke({texelOnScreen(2, 61)});
  EXPECT_EQ(model("skin").GetTexture()->version(), version);
}

}  // namespace
