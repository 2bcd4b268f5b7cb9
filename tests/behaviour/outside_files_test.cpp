/*
 * Drops pictures, palettes and unusable files on the running editor and checks what opens, what is
 * stored, what is written back and what the user is told. The tests built on the shared fixture
 * write their input to a temporary folder, queue the drop, run a frame and then compare the
 * notice, the current model's texels and the files on disk. Saving back rests on the record of the
 * opened file that the model keeps, so those tests drop first, edit next and save last. The
 * command line test stands apart and calls the parser directly.
 */
#include <algorithm>
#include <filesystem>
#include <fstream>

#include "app/command_line.h"
#include "engine/graphics/png.h"
#include "engine/storage/storage.h"
#include "files/save_panel.h"
#include "options/notice.h"
#include "options/question.h"
#include "palettes/palitra_panel.h"
#include "program/menu_panel.h"
#include "program/storage_message.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Color32;
using Program::UI::PalitraPanel;

// The three colour channels differ, so a picture read with two of them swapped would not match.
constexpr Color32 kMark{12, 34, 56, 255};

class OutsideFilesTest : public EditorTest {
 protected:
  // A picture of the size, transparent but for one marked texel at (1, 2).
  fs::path picture(const std::string& name, int width, int height) {
    // The picture goes through a real PNG file, so a drop exercises reading and decoding too.
    // Reusing a name replaces the earlier file.
    engine::Texture texture(width, height);
    texture.setPixel(1, 2, engine::toColor(kMark));
    fs::path path = outside.path() / name;
    engine::storage::writeFileReplacing(path, engine::png::encode(texture));
    return path;
  }
  // The drop is only queued here; the frame that follows handles it, so callers can check the
  // result at once.
  void drop(const fs::path& path) {
    input().queueFileDrop(path.string());
    frames(1);
  }
  bool noticeShown() { return app::findObject(runtime, "OutsideFileNotice").activeSelf(); }
  // The text object carries the message and its warning flag, while noticeShown() asks the
  // separate backing object whether it is visible.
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
  // A 64 × 64 picture opens as the skin whatever is current. A 16 × 16 one fits both block and
  // item: it stays with whichever of them is current, and goes to the item when the skin is.
  for (const Case& c : {Case{"EditItem", 64, "skin"}, Case{"EditPlayer", 16, "item"},
                        Case{"EditBlock", 16, "block"}, Case{"EditItem", 16, "item"}}) {
    click(c.before);
    // The last case opens the item, which the second has already marked at (1, 2). Starting from a
    // new texture keeps that old mark from passing for the new picture's.
    model(c.opened).CreateNewTexture();
    drop(picture("my picture.png", c.side, c.side));
    EXPECT_EQ(current(), &model(c.opened)) << c.before << " " << c.side;
    EXPECT_EQ(pixel(c.opened, 1, 2), kMark) << c.opened;
    // The neighbouring texel must be clear, so the picture's transparent texels count as well as
    // its marked one.
    EXPECT_EQ(pixel(c.opened, 2, 2), (Color32{0, 0, 0, 0})) << c.opened;
    EXPECT_TRUE(noticeShown());
    EXPECT_FALSE(note().IsWarning());
    EXPECT_EQ(notice().english, "Opened \"my picture.png\".");
    EXPECT_EQ(notice().russian, "Открыто: \"my picture.png\".");
  }
}

TEST_F(OutsideFilesTest, AFileThatIsNoPictureOfAModelsSizeChangesNothingAndSaysWhy) {
  fs::path damaged = outside.path() / "damaged.png";
  // The first bytes resemble the start of a PNG, but no picture follows. The hex escape ends
  // before the P, which is no hex digit.
  std::ofstream(damaged) << "\x89PNG but not really";
  struct Case {
    fs::path file;
    const char* english;
  };
  // The pictures are written while this table is built, before the first drop. The last file is
  // never created, which gives the unreadable case.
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
  // GetTexture() gives the model's live texture, so a separate copy is needed to show that the
  // texels stayed the same.
  engine::Texture before(1, 1);
  before.copyFrom(*model("skin").GetTexture());
  for (const Case& c : cases) {
    drop(c.file);
    EXPECT_EQ(notice().english, c.english);
    EXPECT_FALSE(notice().russian.empty());
    EXPECT_TRUE(note().IsWarning());
    EXPECT_EQ(current(), &model("skin"));
    auto now = model("skin").GetTexture()->pixels();
    // With both ends given for each range, a texture of another size fails the comparison instead
    // of being read past its end.
    EXPECT_TRUE(std::equal(now.begin(), now.end(), before.pixels().begin(), before.pixels().end()))
        << c.file;
  }
  // The notice goes after a few seconds.
  EXPECT_TRUE(noticeShown());
  // These 420 frames only set an upper bound on how long the notice may stand.
  frames(60 * 7);
  EXPECT_FALSE(noticeShown());
}

// The notice stands over everything while it is news; a centre panel opened after it takes it
// away, and one dropped while a panel is open stays over that panel.
TEST_F(OutsideFilesTest, APanelOpenedAfterTheNoticeTakesItAway) {
  drop(picture("my picture.png", 64, 64));
  ASSERT_TRUE(noticeShown());
  click("SaveFile");
  EXPECT_FALSE(noticeShown());
  drop(picture("wide.png", 32, 16));
  // The save panel is still open. The extra frames show that only its opening takes a notice away,
  // not its staying open.
  frames(2);
  EXPECT_TRUE(noticeShown());
  EXPECT_TRUE(note().IsWarning());
}

// The longest note (an old skin converted, under the longest name shown) fits its backing on a
// phone, upright and turned, and the backing stays below the bar.
TEST_F(OutsideFilesTest, TheLongestNoteFitsItsBackingBelowTheBar) {
  // Sixty wide letters and the extension make 64 characters, more than the notice shows, and the
  // height of 32 brings the long conversion message.
  const fs::path old = picture(std::string(60, 'w') + ".png", 64, 32);
  for (auto [w, h] : {std::pair{360, 640}, std::pair{640, 360}, std::pair{320, 480},
                        std::pair{1280, 720}}) {
    runtime.screen() = {w, h, 1};
    // The new screen size gets a frame before the drop, and the text another one after it, before
    // the sizes are measured.
    frames(1);
    drop(old);
    frames(1);
    const std::string at = std::to_string(w) + "x" + std::to_string(h);
    ASSERT_TRUE(noticeShown()) << at;
    const auto& text =
        *app::findObject(runtime, "OutsideFileNoticeText").getComponent<engine::ui::Text>();
    // Both heights are in the text's own units, whereas the checks below compare screen
    // rectangles, where y grows upwards.
    EXPECT_LE(text.preferredSize().y, text.rectTransform()->rect().size.y) << at;
    auto rectOf = [&](const char* name) {
      return app::findObject(runtime, name)
          .getComponent<engine::ui::RectTransform>()
          ->screenRect();
    };
    EXPECT_LE(rectOf("OutsideFileNotice").max().y, rectOf("MenuPanel").min.y) << at;
    EXPECT_GE(rectOf("OutsideFileNotice").min.y, 0) << at;
  }
}

TEST_F(OutsideFilesTest, ADroppedPaletteIsAddedToTheLibraryUnderItsNameAndApplied) {
  fs::path gpl = fs::path(BLOCKPAINT_FIXTURE_DIR) / "palettes" / "three.gpl";
  drop(gpl);
  drop(gpl);  // a second copy, beside the first
  fs::path palettes = dataDir.path() / "Palitres";
  EXPECT_TRUE(fs::exists(palettes / "three.gpl"));
  EXPECT_TRUE(fs::exists(palettes / "three-2.gpl"));
  EXPECT_EQ(notice().english, "Palette added: three-2.gpl.");
  // The second slot shows that the palette was applied as well as stored.
  EXPECT_EQ(PalitraPanel::ColorList()->GetColor(1), (engine::Color{0, 128 / 255.0f, 1, 1}));

  fs::path bad = outside.path() / "bad.hex";
  // The first line is a valid colour and the second is not: one bad line refuses the whole
  // palette, and nothing is stored.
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
  // Only the extension is lowered: OURS.PL becomes OURS.pl. Where the file system ignores case,
  // the file would be found under either spelling, so the notice's text is what settles the stored
  // name.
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
  // The name has 70 characters before its extension. The single-byte a shifts the letters after
  // it: 29 of them end at byte 59, so byte 60 is the first half of the thirtieth.
  for (int i = 0; i < 69; ++i) name += "ж";
  drop(outside.path() / (name + ".png"));
  std::string shown = "a";
  for (int i = 0; i < 59; ++i) shown += "ж";
  EXPECT_EQ(notice().english, "Not opened: \"" + shown + "…\" cannot be read.");
}

// A picture opened from a file outside the program is saved back to that file: asked once, then
// at once, by the save panel's button or the save key (which with the panel closed says on the
// editor's note what it did). New, or a picture from the store, forgets the file: the key then
// opens the save panel.
TEST_F(OutsideFilesTest, APictureOpenedFromAFileIsSavedBackThereAfterOneQuestion) {
  Program::UI::Question& question = Program::UI::Question::Required();
  // Reads a texel from the file on disk, not from the model. The 1 × 1 texture is only a start, as
  // decoding gives it the picture's size.
  auto inFile = [](const fs::path& path, int x, int y) {
    engine::Texture texture(1, 1);
    EXPECT_TRUE(engine::png::decodeInto(engine::storage::readFile(path, 1 << 20), texture));
    return texture.getPixel32(x, y);
  };
  fs::path file = picture("mine.png", 64, 64);
  const auto original = engine::storage::readFile(file, 1 << 20);
  drop(file);
  // The edit makes the model differ from the file, so a write at the wrong moment would show in
  // the bytes compared below.
  model("skin").UpdateTexture({{5, 6}}, {{1, 0, 0, 1}});
  click("SaveFile");
  ASSERT_TRUE(app::findObject(runtime, "SaveToOpenedFile").activeSelf());
  auto* label =
      app::findObject(runtime, "SaveToOpenedFileText").getComponent<Program::UI::EditText>();
  EXPECT_EQ(label->english, "Save to \"mine.png\"");
  EXPECT_EQ(label->russian, "Сохранить в \"mine.png\"");

  click("SaveToOpenedFile");
  ASSERT_TRUE(question.IsAsking());
  EXPECT_EQ(question.text->Shown().english, "Replace the file \"mine.png\" with this picture?");
  EXPECT_EQ(question.text->Shown().russian, "Заменить файл \"mine.png\" этой картинкой?");
  EXPECT_EQ(engine::storage::readFile(file, 1 << 20), original) << "written before the answer";
  click("QuestionNo");
  EXPECT_EQ(engine::storage::readFile(file, 1 << 20), original);
  // A refusal does not count as the one question: the button asks again, and only a yes settles it
  // for this file.
  click("SaveToOpenedFile");
  click("QuestionYes");
  EXPECT_EQ(inFile(file, 5, 6), (Color32{255, 0, 0, 255}));
  EXPECT_EQ(inFile(file, 1, 2), kMark);
  EXPECT_FALSE(model("skin").HasUnsavedChanges());
  auto* panelNote = runtime.scene()->componentsOfType<Program::UI::SavePanel>().front()->notice;
  EXPECT_EQ(panelNote->Shown().english, "Saved to \"mine.png\".");
  // is_empty throws when the folder is missing, so this also needs the store's folder to exist.
  EXPECT_TRUE(fs::is_empty(dataDir.path() / "Textures")) << "nothing went into the store";

  // This button closes the panel, so the next message has to appear on the editor's own note. The
  // menu panel's event of the same name, raised below, asks for a save.
  click("SaveBack");
  model("skin").UpdateTexture({{7, 8}}, {{0, 0, 1, 1}});
  Program::UI::MenuPanel::Required().SaveBack.raise();  // the save key
  frames(1);
  EXPECT_FALSE(question.IsAsking()) << "asked once";
  EXPECT_EQ(inFile(file, 7, 8), (Color32{0, 0, 255, 255}));
  auto* editorNote = app::findObject(runtime, "EditorNoteText").getComponent<Program::UI::Notice>();
  EXPECT_EQ(editorNote->Shown().english, "Saved to \"mine.png\".");
  EXPECT_FALSE(runtime.scene()->componentsOfType<Program::UI::SavePanel>().front()->IsOpen());

  click("NewFile");
  click("NewFileYes");
  EXPECT_FALSE(model("skin").OpenedFrom());
  Program::UI::MenuPanel::Required().SaveBack.raise();
  frames(1);
  EXPECT_TRUE(runtime.scene()->componentsOfType<Program::UI::SavePanel>().front()->IsOpen());
  EXPECT_FALSE(app::findObject(runtime, "SaveToOpenedFile").activeSelf());
}

// A picture converted as it opened is saved under a new name, never over the file it came from;
// a file that can no longer be written says why and keeps the changes unsaved.
TEST_F(OutsideFilesTest, ASaveBackThatMustNotOrCannotWriteTheFileSaysSo) {
  // An old 64 × 32 skin, converted to 64 × 64 as it opens.
  fs::path file = outside.path() / "old.png";
  // A copy is dropped, so that a wrongly written file could not damage the fixture.
  fs::copy_file(fs::path(BLOCKPAINT_FIXTURE_DIR) / "pictures" / "old_64x32.png", file);
  drop(file);
  // Taken by value, because the record is altered further down and handed back to the model.
  Program::Editor::Model::OpenedFile opened = *model("skin").OpenedFrom();
  EXPECT_EQ(opened.path, file.string());
  ASSERT_TRUE(opened.convertedOnOpen);
  model("skin").UpdateTexture({{5, 6}}, {{1, 0, 0, 1}});
  const auto original = engine::storage::readFile(file, 1 << 20);
  Program::UI::MenuPanel::Required().SaveBack.raise();
  frames(1);
  auto& panel = *runtime.scene()->componentsOfType<Program::UI::SavePanel>().front();
  EXPECT_TRUE(panel.IsOpen());
  EXPECT_FALSE(Program::UI::Question::Required().IsAsking());
  EXPECT_TRUE(panel.notice->IsWarning());
  EXPECT_EQ(panel.notice->Shown().english,
            "\"old.png\" was converted as it opened: save it under a new name");
  // The button is refused just as the key was: no question is asked and the file keeps its bytes.
  click("SaveToOpenedFile");
  EXPECT_FALSE(Program::UI::Question::Required().IsAsking());
  EXPECT_EQ(engine::storage::readFile(file, 1 << 20), original);

  // With the flag cleared the save is no longer refused beforehand, and the path now lies in a
  // folder that does not exist, so the write itself fails after the yes.
  opened.convertedOnOpen = false;
  opened.path = (outside.path() / "gone" / "old.png").string();
  model("skin").SetOpenedFrom(opened);
  click("SaveToOpenedFile");
  click("QuestionYes");
  EXPECT_TRUE(panel.notice->IsWarning());
  using Code = engine::storage::StorageError::Code;
  EXPECT_EQ(panel.notice->Shown(),
            Program::FailureMessage(Program::FileAction::SaveTexture, Code::NotFound));
  // A failed write must leave the picture marked as unsaved, or the user could lose the edit
  // without a warning.
  EXPECT_TRUE(model("skin").HasUnsavedChanges());
}

TEST(CommandLine, TakesOneFileToOpenBesideTheOptions) {
  struct Case {
    std::vector<const char*> args;
    std::optional<fs::path> open;
    bool error;
  };
  // The value after --data-dir is not taken for the file to open. A second file is an error, and
  // so is a name that starts with a dash, which is read as an option.
  const Case cases[] = {
      {{"blockpaint", "skin.png"}, fs::path("skin.png"), false},
      {{"blockpaint", "--data-dir", "d", "dir/a b.png"}, fs::path("dir/a b.png"), false},
      {{"blockpaint"}, std::nullopt, false},
      {{"blockpaint", "a.png", "b.png"}, std::nullopt, true},
      {{"blockpaint", "-x.png"}, std::nullopt, true},
  };
  for (const Case& c : cases) {
    // No null pointer follows the last argument here, so the parser has to keep to the count.
    auto parsed = app::parseCommandLine(static_cast<int>(c.args.size()), c.args.data());
    // A mismatch must end the test here, since std::get below throws when the result holds the
    // error.
    ASSERT_EQ(std::holds_alternative<app::CommandLineError>(parsed), c.error) << c.args.back();
    if (!c.error) {
      EXPECT_EQ(std::get<app::CommandLine>(parsed).open, c.open) << c.args.back();
    }
  }
}

}  // namespace
