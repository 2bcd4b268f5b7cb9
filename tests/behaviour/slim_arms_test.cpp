#include <string>
#include <utility>
#include <vector>

#include "editor/tool_actions.h"
#include "palettes/palitra_panel.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using Program::Editor::SkinArms;

constexpr engine::Color kInk{0.2f, 0.4f, 0.6f, 1};

// A file pixel (x right, y down) as a texel of a 64 × 64 texture (rows up).
engine::Vec2Int texel(int x, int fileRow) { return {x, 63 - fileRow}; }

class SlimArmsTest : public EditorTest {
 protected:
  SlimArmsTest() { Program::UI::PalitraPanel::ColorList()->EditColor(kInk); }
  engine::TexturePtr starter(const char* file) {
    auto copy = std::make_shared<engine::Texture>(64, 64);
    copy->copyFrom(*assets.texture(std::string("textures/") + file));
    return copy;
  }
};

// What a 64 × 64 file's arms are drawn for follows from the texels that only classic arms use:
// (50..51, 16..19) and (54..55, 20..31) from the right arm's inner origin, and the same places
// from the other three arm origins.
TEST_F(SlimArmsTest, APictureOpensSlimExactlyWhenEveryTexelOnlyClassicArmsUseIsClear) {
  EXPECT_EQ(Program::Editor::ArmsOfPicture(*starter("skin.png")), SkinArms::Classic);
  EXPECT_EQ(Program::Editor::ArmsOfPicture(*starter("skin_slim.png")), SkinArms::Slim);
  // Nothing drawn on the arms tells nothing: classic.
  EXPECT_EQ(Program::Editor::ArmsOfPicture(engine::Texture(64, 64)), SkinArms::Classic);
  // One texel in each of the places a slim arm leaves clear, from the four origins.
  const std::vector<std::pair<int, int>> marks{{50, 16}, {51, 19}, {54, 20}, {55, 31},
                                               {50, 32}, {55, 47}, {42, 48}, {47, 63},
                                               {58, 48}, {63, 52}, {62, 63}, {59, 51}};
  for (auto [x, y] : marks) {
    engine::TexturePtr picture = starter("skin_slim.png");
    engine::Vec2Int at = texel(x, y);
    picture->setPixel(at.x, at.y, kInk);
    EXPECT_EQ(Program::Editor::ArmsOfPicture(*picture), SkinArms::Classic)
        << "marked at (" << x << ", " << y << ")";
  }
}

TEST_F(SlimArmsTest, LoadingAPictureGivesTheSkinTheArmsItIsDrawnFor) {
  // (50, 16) is on the classic right arm's bottom face, on no face of a slim arm.
  const engine::Vec2Int classicOnly = texel(50, 16);
  EXPECT_NE(model("skin").GetFaces()->FaceAt(classicOnly), -1);
  model("skin").LoadTexture(*starter("skin_slim.png"));
  EXPECT_EQ(model("skin").Arms(), SkinArms::Slim);
  EXPECT_EQ(model("skin").GetFaces()->FaceAt(classicOnly), -1);
  EXPECT_EQ(app::findObject(runtime, "rhandD").getComponent<engine::MeshFilter>()->mesh,
            app::findObject(runtime, "rhandD").getComponent<engine::MeshCollider>()->sharedMesh);
  model("skin").LoadTexture(*starter("skin.png"));
  EXPECT_EQ(model("skin").Arms(), SkinArms::Classic);
  EXPECT_NE(model("skin").GetFaces()->FaceAt(classicOnly), -1);
}

// No tool, not even the flat view, writes where slim arms leave the file clear: the picture
// stays one that opens slim again.
TEST_F(SlimArmsTest, PaintingASlimSkinLeavesTheTexelsOnlyClassicArmsUseClear) {
  model("skin").LoadTexture(*starter("skin_slim.png"));
  engine::Texture before = textureNow("skin");
  for (auto [x, y] : {std::pair{50, 16}, {55, 31}, {46, 60}, {63, 63}})
    Program::Editor::PaintSquare(model("skin"), texel(x, y));
  EXPECT_TRUE(changedTexels(before, *model("skin").GetTexture()).empty());
  Program::Editor::PaintSquare(model("skin"), texel(45, 25));  // the slim right arm's front
  EXPECT_EQ(changedTexels(before, *model("skin").GetTexture()).size(), 1u);
}

}  // namespace
