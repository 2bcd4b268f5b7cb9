#include <string>
#include <utility>
#include <vector>

#include <algorithm>
#include <set>

#include "editor/tool_actions.h"
#include "engine/ui/text.h"
#include "files/save_panel.h"
#include "palettes/palitra_panel.h"
#include "scenes/scene_list.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using Program::Editor::SkinArms;

constexpr engine::Color kInk{0.2f, 0.4f, 0.6f, 1};

// A file pixel (x right, y down) as a texel of a 64 × 64 texture (rows up).
engine::Vec2Int texel(int x, int fileRow) { return {x, 63 - fileRow}; }

// A colour of its own for every file pixel, so that a texel shows where it came from.
engine::Color32 codeOf(int x, int fileRow) {
  return {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(fileRow * 4), 99, 255};
}

// A picture whose arm faces (of the given variant's layout) hold their texels' own codes, and
// whose other texels are clear but for a mark on the head.
engine::TexturePtr codedArms(std::span<const layout::FaceLayout> armFaces) {
  auto picture = std::make_shared<engine::Texture>(64, 64);
  for (const layout::FaceLayout& face : armFaces) {
    for (int y = face.rect.y; y < face.rect.y + face.rect.height; ++y) {
      for (int x = face.rect.x; x < face.rect.x + face.rect.width; ++x) {
        engine::Vec2Int at = texel(x, y);
        picture->setPixel(at.x, at.y, engine::toColor(codeOf(x, y)));
      }
    }
  }
  picture->setPixel(10, 50, kInk);
  return picture;
}

bool isArm(std::string_view object) { return object.find("hand") != std::string_view::npos; }

std::vector<layout::FaceLayout> classicArmFaces() {
  std::vector<layout::FaceLayout> faces;
  std::copy_if(layout::kSkinFaces.begin(), layout::kSkinFaces.end(), std::back_inserter(faces),
               [](const layout::FaceLayout& f) { return isArm(f.object); });
  return faces;
}

// The column of the old face that column j of the new one shows. The column touching the body is
// the last one of the right arm's top, bottom and front (its picture runs towards the body) and
// of the left arm's back, the first one of the others; the sides keep their width.
int sourceColumn(const layout::FaceLayout& face, int j, SkinArms to) {
  using scenes::Face;
  if (face.face == Face::Right || face.face == Face::Left) return j;
  bool rightArm = std::string_view(face.object).starts_with("rhand");
  bool bodyLast = (face.face == Face::Back) != rightArm;
  if (to == SkinArms::Slim) return bodyLast ? j : j + 1;  // the body column goes
  return bodyLast ? std::min(j, 2) : std::max(j - 1, 0);  // the body column comes twice
}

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

// Switching redraws each face of both arms and both layers in the new layout, column by column
// from the old face; what the new arms leave unused is clear, and the rest of the picture stays.
TEST_F(SlimArmsTest, TheArmsButtonRedrawsTheArmsForTheOtherVariantTexelByTexel) {
  for (SkinArms to : {SkinArms::Slim, SkinArms::Classic}) {
    SkinArms from = to == SkinArms::Slim ? SkinArms::Classic : SkinArms::Slim;
    std::vector<layout::FaceLayout> fromFaces =
        from == SkinArms::Classic
            ? classicArmFaces()
            : std::vector<layout::FaceLayout>(layout::kSlimArmFaces.begin(),
                                              layout::kSlimArmFaces.end());
    model("skin").LoadTexture(*codedArms(fromFaces));
    ASSERT_EQ(model("skin").Arms(), from);
    click("ArmsButton");
    ASSERT_EQ(model("skin").Arms(), to);

    std::set<std::pair<int, int>> onNewArms;
    for (const layout::FaceLayout& face :
         to == SkinArms::Slim ? std::vector<layout::FaceLayout>(layout::kSlimArmFaces.begin(),
                                                                 layout::kSlimArmFaces.end())
                              : classicArmFaces()) {
      const scenes::PixelRect& old = layout::faceOf(face.object, face.face, from).rect;
      for (int row = 0; row < face.rect.height; ++row) {
        for (int j = 0; j < face.rect.width; ++j) {
          int x = face.rect.x + j;
          int y = face.rect.y + row;
          onNewArms.insert({x, y});
          engine::Vec2Int at = texel(x, y);
          EXPECT_EQ(pixel("skin", at.x, at.y),
                    codeOf(old.x + sourceColumn(face, j, to), old.y + row))
              << "to " << static_cast<int>(to) << ": " << face.object << " face "
              << static_cast<int>(face.face) << " column " << j << " row " << row;
        }
      }
    }
    // Everything else: clear, but for the head's mark.
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        if (onNewArms.contains({x, y})) continue;
        engine::Vec2Int at = texel(x, y);
        engine::Color32 want = at == engine::Vec2Int{10, 50} ? engine::toColor32(kInk)
                                                             : engine::Color32{};
        EXPECT_EQ(pixel("skin", at.x, at.y), want) << "file pixel (" << x << ", " << y << ")";
      }
    }
  }
}

TEST_F(SlimArmsTest, TheSwitchIsOneRecordThatUndoTakesBackWithTheArms) {
  // The arms button's figure: the one with slim arms, or not.
  auto slimShown = [this] {
    const auto& shown =
        app::findObject(runtime, "ArmsButtonIcon").getComponent<engine::ui::Image>()->sprite;
    return std::ranges::equal(shown.texture->pixels(), assets.icon("arms_slim")->pixels());
  };
  // The flat view shades what slim arms leave out, while the skin has them.
  auto gapShaded = [this] { return app::findObject(runtime, "SkinUVSlimGap").activeSelf(); };
  EXPECT_FALSE(slimShown());
  EXPECT_FALSE(gapShaded());
  engine::Texture classic = textureNow("skin");
  click("ArmsButton");
  EXPECT_EQ(model("skin").Arms(), SkinArms::Slim);
  EXPECT_TRUE(slimShown());
  EXPECT_TRUE(gapShaded());
  engine::Texture slim = textureNow("skin");
  // The picture the history starts from, and the switch.
  EXPECT_EQ(model("skin").GetHistory().stories().size(), 2u);

  click("BackHistory");
  EXPECT_EQ(model("skin").Arms(), SkinArms::Classic);
  EXPECT_FALSE(slimShown());
  EXPECT_FALSE(gapShaded());
  EXPECT_TRUE(changedTexels(classic, *model("skin").GetTexture()).empty());
  EXPECT_EQ(app::findObject(runtime, "rhandD").getComponent<engine::MeshCollider>()->sharedMesh,
            app::findObject(runtime, "rhandD").getComponent<engine::MeshFilter>()->mesh);

  click("NextHistory");
  EXPECT_EQ(model("skin").Arms(), SkinArms::Slim);
  EXPECT_TRUE(changedTexels(slim, *model("skin").GetTexture()).empty());
}

TEST_F(SlimArmsTest, ASlimSkinSavedAndOpenedAgainIsSlimAndWalksSlimInThePreview) {
  click("ArmsButton");
  click("SaveFile");
  runtime.scene()->componentsOfType<Program::UI::SavePanel>().front()->inputField->setText("thin");
  click("SaveButton");
  click("SaveBack");
  model("skin").LoadTexture(*starter("skin.png"));
  ASSERT_EQ(model("skin").Arms(), SkinArms::Classic);
  click("LoadFile");
  click("LoadButton");
  EXPECT_EQ(model("skin").Arms(), SkinArms::Slim);

  click("PreviewButton");
  frames(1);
  ASSERT_EQ(runtime.scene()->buildIndex(), scenes::kPreviewScene);
  for (const char* arm : {"rhandD", "lhandD"}) {
    const auto& v = app::findObject(runtime, arm).getComponent<engine::MeshFilter>()->mesh->vertices();
    auto [least, most] = std::minmax_element(
        v.begin(), v.end(), [](engine::Vec3 a, engine::Vec3 b) { return a.x < b.x; });
    EXPECT_FLOAT_EQ(most->x - least->x, 3) << arm;
  }
  click("Back");
  frames(1);
  EXPECT_EQ(model("skin").Arms(), SkinArms::Slim);
}

TEST_F(SlimArmsTest, NewAsksWhichArmsTheSkinStartsWithAndTheItemOnlyWhetherToStart) {
  auto shown = [this](const char* name) { return app::findObject(runtime, name).activeInHierarchy(); };
  click("NewFile");
  EXPECT_TRUE(shown("NewFileSlim"));
  click("NewFileSlim");
  EXPECT_EQ(model("skin").Arms(), SkinArms::Slim);
  EXPECT_TRUE(changedTexels(*starter("skin_slim.png"), *model("skin").GetTexture()).empty());
  click("NewFile");
  click("NewFileYes");
  EXPECT_EQ(model("skin").Arms(), SkinArms::Classic);
  EXPECT_TRUE(changedTexels(*starter("skin.png"), *model("skin").GetTexture()).empty());

  click("EditItem");
  click("NewFile");
  EXPECT_TRUE(shown("NewFileYes"));
  EXPECT_FALSE(shown("NewFileSlim"));
}

TEST_F(SlimArmsTest, TheNextRunBringsTheSkinBackWithTheArmsItWasLeftWith) {
  click("ArmsButton");
  ASSERT_EQ(model("skin").Arms(), SkinArms::Slim);
  engine::Texture left = textureNow("skin");
  runtime.startAFreshRun();
  engine::storage::BackgroundWriter::instance().flush();
  runtime.loadSceneNow(scenes::kEditorScene);
  frames(1);
  EXPECT_EQ(model("skin").Arms(), SkinArms::Slim);
  EXPECT_TRUE(changedTexels(left, *model("skin").GetTexture()).empty());
}

}  // namespace
