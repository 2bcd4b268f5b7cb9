#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/command_line.h"
#include "engine/graphics/png.h"
#include "engine/storage/storage.h"
#include "options/notice.h"
#include "palettes/palitra_panel.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;
using Program::UI::PalitraPanel;

constexpr Color32 kMark{12, 34, 56, 255};

class OutsideFilesTest : public EditorTest {
 protected:
  // A picture of the size, transparent but for one marked texel at (1, 2).
  fs::path picture(const std::string& name, int width, int height) {
    engine::Texture texture(width, height);
    texture.setPixel(1, 2, engine::toColor(kMark));
    fs::path path = outside.path() / name;
    engine::storage::writeFileReplacing(path, engine::png::encode(texture));
    return path;
  }
  void drop(const fs::path& path) {
    input().queueFileDrop(path.string());
    frames(1);
  }
  bool noticeShown() { return app::findObject(runtime, "OutsideFileNotice").activeSelf(); }
  const Program::UI::Notice& note() {
    return *app::findObject(runtime, "OutsideFileNoticeText").getComponent<Program::UI::Notice>();
  }
  const Program::Message& notice() { return note().Shown(); }
  Program::Editor::Model* current() {
    return Program::Editor::EditModel::Singleton()->CurrentModel();
  }

  TempDir outside;  // where the user's own files are
};

TEST_F(OutsideFilesTest, ADroppedPictureOpensInTheModelOfItsSize) {
  struct Case {
    const char* before;  // the model current when the file is dropped
    int side;
    const char* opened;
  };
  for (const Case& c : {Case{"EditItem", 64, "skin"}, Case{"EditPlayer", 16, "item"},
                        Case{"EditBlock", 16, "block"}, Case{"EditItem", 16, "item"}}) {
    click(c.before);
    model(c.opened).CreateNewTexture();
    drop(picture("my picture.png", c.side, c.side));
    EXPECT_EQ(current(), &model(c.opened)) << c.before << " " << c.side;
    EXPECT_EQ(pixel(c.opened, 1, 2), kMark) << c.opened;
    EXPECT_EQ(pixel(c.opened, 2, 2), (Color32{0, 0, 0, 0})) << c.opened;
    EXPECT_TRUE(noticeShown());
    EXPECT_FALSE(note().IsWarning());
    EXPECT_EQ(notice().english, "Opened \"my picture.png\".");
    EXPECT_EQ(notice().russian, "Открыто: \"my picture.png\".");
  }
}

TEST_F(OutsideFilesTest, AFileThatIsNoPictureOfAModelsSizeChangesNothingAndSaysWhy) {
  fs::path damaged = outside.path() / "damaged.png";
  std::ofstream(damaged) << "\x89PNG but not really";
  struct Case {
    fs::path file;
    const char* english;
  };
  const Case cases[] = {
      {picture("wide.png", 32, 16),
       "Not opened: \"wide.png\" is 32 × 16; pictures of 64 × 64 and 16 × 16 open."},
      {picture("tall.png", 64, 48),
       "Not opened: \"tall.png\" is 64 × 48; pictures of 64 × 64 and 16 × 16 open."},
      {picture("big.png", 65, 65),
       "Not opened: \"big.png\" is larger than 64 × 64; pictures of 64 × 64 and 16 × 16 open."},
      {damaged, "Not opened: \"damaged.png\" is neither a PNG picture nor a palette."},
      {outside.path() / "gone.png", "Not opened: \"gone.png\" cannot be read."},
  };
  engine::Texture before(1, 1);
  before.copyFrom(*model("skin").GetTexture());
  for (const Case& c : cases) {
    drop(c.file);
    EXPECT_EQ(notice().english, c.english);
    EXPECT_FALSE(notice().russian.empty());
    EXPECT_TRUE(note().IsWarning());
    EXPECT_EQ(current(), &model("skin"));
    auto now = model("skin").GetTexture()->pixels();
    EXPECT_TRUE(std::equal(now.begin(), now.end(), before.pixels().begin(), before.pixels().end()))
        << c.file;
  }
  // The notice goes after a few seconds.
  EXPECT_TRUE(noticeShown());
  frames(60 * 7);
  EXPECT_FALSE(noticeShown());
}

TEST_F(OutsideFilesTest, ADroppedPaletteIsAddedToTheLibraryUnderItsNameAndApplied) {
  fs::path gpl = fs::path(BLOCKPAINT_FIXTURE_DIR) / "palettes" / "three.gpl";
  drop(gpl);
  drop(gpl);  // a second copy, beside the first
  fs::path palettes = dataDir.path() / "Palitres";
  EXPECT_TRUE(fs::exists(palettes / "three.gpl"));
  EXPECT_TRUE(fs::exists(palettes / "three-2.gpl"));
  EXPECT_EQ(notice().english, "Palette added: three-2.gpl.");
  EXPECT_EQ(PalitraPanel::ColorList()->GetColor(1), (engine::Color{0, 128 / 255.0f, 1, 1}));

  fs::path bad = outside.path() / "bad.hex";
  std::ofstream(bad) << "ff0000\nnot a colour\n";
  drop(bad);
  EXPECT_FALSE(fs::exists(palettes / "bad.hex"));
  EXPECT_EQ(notice().english, "The palette \"bad\" was not added: the file is damaged.");
  EXPECT_EQ(notice().russian, "Палитра \"bad\" не добавлена: файл повреждён.");
  EXPECT_TRUE(note().IsWarning());
}

TEST_F(OutsideFilesTest, APalettesExtensionIsTakenInAnyCaseAndStoredInLowerCase) {
  fs::path fixtures(BLOCKPAINT_FIXTURE_DIR);
  struct Case {
    fs::path from;
    const char* dropped;
    const char* stored;
  };
  const Case cases[] = {
      {fixtures / "nrbf" / "palette-3-colours.pl", "OURS.PL", "OURS.pl"},
      {fixtures / "palettes" / "three.gpl", "gimp.Gpl", "gimp.gpl"},
      {fixtures / "palettes" / "three.hex", "list.HEX", "list.hex"},
  };
  for (const Case& c : cases) {
    fs::copy_file(c.from, outside.path() / c.dropped);
    drop(outside.path() / c.dropped);
    EXPECT_EQ(notice().english, std::string("Palette added: ") + c.stored + ".") << c.dropped;
    EXPECT_TRUE(fs::exists(dataDir.path() / "Palitres" / c.stored)) << c.dropped;
  }
}

TEST_F(OutsideFilesTest, ALongNameIsShownCutBetweenCharacters) {
  // Sixty characters are shown, and ж takes two bytes: sixty bytes would end inside a letter.
  std::string name = "a";
  for (int i = 0; i < 69; ++i) name += "ж";
  drop(outside.path() / (name + ".png"));
  std::string shown = "a";
  for (int i = 0; i < 59; ++i) shown += "ж";
  EXPECT_EQ(notice().english, "Not opened: \"" + shown + "…\" cannot be read.");
}

TEST(CommandLine, TakesOneFileToOpenBesideTheOptions) {
  struct Case {
    std::vector<const char*> args;
    std::optional<fs::path> open;
    bool error;
  };
  const Case cases[] = {
      {{"blockpaint", "skin.png"}, fs::path("skin.png"), false},
      {{"blockpaint", "--data-dir", "d", "dir/a b.png"}, fs::path("dir/a b.png"), false},
      {{"blockpaint"}, std::nullopt, false},
      {{"blockpaint", "a.png", "b.png"}, std::nullopt, true},
      {{"blockpaint", "-x.png"}, std::nullopt, true},
  };
  for (const Case& c : cases) {
    auto parsed = app::parseCommandLine(static_cast<int>(c.args.size()), c.args.data());
    ASSERT_EQ(std::holds_alternative<app::CommandLineError>(parsed), c.error) << c.args.back();
    if (!c.error) {
      EXPECT_EQ(std::get<app::CommandLine>(parsed).open, c.open) << c.args.back();
    }
  }
}

}  // namespace
