#include <filesystem>
#include <set>
#include <string>
#include <utility>

#include "engine/graphics/png.h"
#include "engine/storage/storage.h"
#include "files/file_system.h"
#include "files/load_panel.h"
#include "files/save_panel.h"
#include "options/notice.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;
using Program::Editor::SkinArms;

const fs::path kOldSkin = fs::path(BLOCKPAINT_FIXTURE_DIR) / "pictures" / "old_64x32.png";

// The fixture's file pixel (x, y): (4x, 8y, 77), but clear in the head's unused corners.
Color32 fixturePixel(int x, int y) {
  bool corner = y < 8 && (x < 8 || (x >= 24 && x < 40) || x >= 56);
  if (corner) return {};
  return {static_cast<std::uint8_t>(4 * x), static_cast<std::uint8_t>(8 * y), 77, 255};
}

// The face of the right limb that a left limb's face wears, and which way: every face flipped
// left to right, the sides swapped.
scenes::Face rightFaceFor(scenes::Face left) {
  if (left == scenes::Face::Left) return scenes::Face::Right;
  if (left == scenes::Face::Right) return scenes::Face::Left;
  return left;
}

class OldSkinTest : public EditorTest {
 protected:
  Color32 filePixel(int x, int y) { return pixel("skin", x, 63 - y); }
  const Program::Message& editorNote(const char* name) {
    return app::findObject(runtime, name).getComponent<Program::UI::Notice>()->Shown();
  }

  // The whole 64 × 64 picture as an old file opens: the upper half as the file has it, the left
  // arm's and leg's inner layer the right ones' mirrored, every other texel of the lower half clear.
  void expectConvertedFixture() {
    std::set<std::pair<int, int>> leftLimbs;
    for (auto [left, right] : {std::pair{"lhandD", "rhandD"}, std::pair{"lfutD", "rfutD"}}) {
      for (int f = 0; f < scenes::kFaceCount; ++f) {
        auto face = static_cast<scenes::Face>(f);
        const scenes::PixelRect& to = layout::faceOf(left, face).rect;
        const scenes::PixelRect& from = layout::faceOf(right, rightFaceFor(face)).rect;
        for (int row = 0; row < to.height; ++row) {
          for (int c = 0; c < to.width; ++c) {
            leftLimbs.insert({to.x + c, to.y + row});
            EXPECT_EQ(filePixel(to.x + c, to.y + row),
                      fixturePixel(from.x + from.width - 1 - c, from.y + row))
                << left << " face " << f << " column " << c << " row " << row;
          }
        }
      }
    }
    for (int y = 0; y < 64; ++y) {
      for (int x = 0; x < 64; ++x) {
        if (y < 32) {
          EXPECT_EQ(filePixel(x, y), fixturePixel(x, y)) << "(" << x << ", " << y << ")";
        } else if (!leftLimbs.contains({x, y})) {
          EXPECT_EQ(filePixel(x, y), Color32{}) << "(" << x << ", " << y << ")";
        }
      }
    }
    EXPECT_EQ(model("skin").Arms(), SkinArms::Classic);
  }
};

TEST_F(OldSkinTest, ADroppedOldSkinOpensConvertedWithItsLeftLimbsMirroredAndANote) {
  click("EditItem");
  input().queueFileDrop(kOldSkin.string());
  frames(1);
  EXPECT_EQ(Program::Editor::EditModel::Singleton()->CurrentModel(), &model("skin"));
  expectConvertedFixture();
  const Program::Message& said = editorNote("OutsideFileNoticeText");
  EXPECT_EQ(said.english,
            "Old 64 × 32 skin \"old_64x32.png\" converted to 64 × 64, the left arm and leg "
            "mirrored from the right ones. Save it under a new name.");
  EXPECT_FALSE(said.russian.empty());
  // Never a file to write the picture back over.
  ASSERT_TRUE(model("skin").OpenedFrom().has_value());
  EXPECT_EQ(model("skin").OpenedFrom()->path, kOldSkin.string());
  EXPECT_TRUE(model("skin").OpenedFrom()->convertedOnOpen);
}

// An old skin in the store (taken from a device, say) is offered to the skin only; loaded, it is
// converted, and saving it writes a 64 × 64 file beside the old one, which stays as it was.
TEST_F(OldSkinTest, AStoredOldSkinLoadsConvertedAndASaveLeavesTheOldFileAsItWas) {
  fs::path textures = dataDir.path() / "Textures";
  fs::create_directories(textures);
  fs::copy_file(kOldSkin, textures / "knight_64x32.png");
  auto* load = runtime.scene()->componentsOfType<Program::UI::LoadPanel>().front();

  click("EditItem");
  click("LoadFile");
  EXPECT_EQ(load->takeFile->Texture(), nullptr);
  click("LoadBack");

  click("EditPlayer");
  click("LoadFile");
  ASSERT_NE(load->takeFile->Texture(), nullptr);
  EXPECT_EQ(load->takeFile->Text(), "knight_64x32.png");
  click("LoadButton");
  EXPECT_FALSE(load->IsOpen());
  expectConvertedFixture();
  EXPECT_EQ(editorNote("EditorNoteText").english.rfind("Old 64 × 32 skin \"knight_64x32.png\"", 0),
            0u);

  auto before = engine::storage::readFile(textures / "knight_64x32.png", 1u << 20);
  click("SaveFile");
  runtime.scene()->componentsOfType<Program::UI::SavePanel>().front()->inputField->setText(
      "knight");
  click("SaveButton");
  EXPECT_TRUE(fs::exists(textures / "knight_64x64.png"));
  EXPECT_EQ(engine::storage::readFile(textures / "knight_64x32.png", 1u << 20), before);
}

}  // namespace
