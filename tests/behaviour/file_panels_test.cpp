#include <filesystem>
#include <fstream>
#include <functional>

#include "engine/graphics/png.h"
#include "engine/storage/storage.h"
#include "engine/ui/scroll_view.h"
#include "files/file_system.h"
#include "files/load_panel.h"
#include "files/save_panel.h"
#include "options/controller_laguage.h"
#include "options/question.h"
#include "palettes/menu_paltira.h"
#include "palettes/palitra_panel.h"
#include "scenes/widgets.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using engine::Color32;
using Program::UI::LoadPanel;
using Program::UI::SavePanel;

class FilePanelsTest : public EditorTest {
 protected:
  // Both panels are found in the scene while closed too, which is what lets a test set the load
  // filter before opening the panel. The scene must hold one of each, as front() on an empty list
  // is undefined.
  SavePanel& savePanel() { return *runtime.scene()->componentsOfType<SavePanel>().front(); }
  LoadPanel& loadPanel() { return *runtime.scene()->componentsOfType<LoadPanel>().front(); }
  // Rows exist for the files in view, not for the whole list, so comparing captions with a full
  // list of names suits short lists. For long ones listedFiles gives the count.
  std::vector<std::string> captions(const std::vector<ItemFile*>& rows) {
    std::vector<std::string> out;
    for (const ItemFile* row : rows) out.push_back(row->Text());
    return out;
  }
  void paint(int x, int y, engine::Color color) { model("skin").UpdateTexture({{x, y}}, {color}); }
  // Leaves the save panel open, so that its message and rows can be checked. The caller closes it
  // with SaveBack before going on to another panel or another saveAs.
  void saveAs(const std::string& name) {
    click("SaveFile");
    savePanel().inputField->setText(name);
    click("SaveButton");
  }
  std::filesystem::path textures() { return dataDir.path() / "Textures"; }
};

// At a phone's size a long name typed into the field stops at the field's 40 characters, the
// panel says why, and the file is saved under those 40.
TEST_F(FilePanelsTest, ALongNameStopsAtTheLimitWithAWord) {
  runtime.screen() = {360, 640, 1};
  frames(1);
  click("SaveFile");
  input().queueText(std::string(38, 'n'));
  frames(1);
  input().queueText("nnn");  // a text that does not fit is refused whole, never cut
  frames(1);
  EXPECT_EQ(savePanel().inputField->text(), std::string(38, 'n'));
  EXPECT_EQ(savePanel().text->text, "В имени не больше 40 знаков: дальше не пишется");
  input().queueText("nn");
  frames(1);
  EXPECT_EQ(savePanel().inputField->text(), std::string(40, 'n'));
  EXPECT_EQ(savePanel().text->text, "В имени не больше 40 знаков: дальше не пишется");
  click("SaveButton");
  EXPECT_EQ(captions(savePanel().itemFiles()),
            (std::vector<std::string>{std::string(40, 'n') + "_64x64.png"}));
}

TEST_F(FilePanelsTest, SaveListsTheNewFileAtOnceAndStaysOpen) {
  paint(3, 60, {1, 0, 0, 1});
  saveAs("castle");
  EXPECT_TRUE(savePanel().IsOpen());
  EXPECT_EQ(captions(savePanel().itemFiles()), (std::vector<std::string>{"castle_64x64.png"}));
  EXPECT_EQ(savePanel().text->text, "Сохранено под именем castle_64x64.png.");
  // The file holds the painted texel in the file's own row order (top-down).
  engine::TexturePtr saved = FileSystem::ReadPicture("castle_64x64.png");
  ASSERT_TRUE(saved);
  EXPECT_EQ(saved->getPixel32(3, 60), (Color32{255, 0, 0, 255}));
  // Clicking a row of the save panel does nothing and keeps the typed name.
  frames(1);
  click("FileRow");
  EXPECT_EQ(savePanel().inputField->text(), "castle");
  click("SaveBack");
  EXPECT_FALSE(savePanel().IsOpen());
}

// A name refused for a character in it says which, in both languages, and stores nothing.
TEST_F(FilePanelsTest, ARefusedNameSaysWhichCharacterCannotBeUsed) {
  struct Case {
    const char* typed;
    Program::Message shown;
  };
  for (const Case& c :
       {Case{"a/b", {"Не сохранено: в имени нельзя «/».", "Not saved: a name cannot hold \"/\"."}},
        Case{"..\\up/",
             {"Не сохранено: в имени нельзя «\\».", "Not saved: a name cannot hold \"\\\"."}}}) {
    saveAs(c.typed);
    EXPECT_EQ(savePanel().notice->Shown(), c.shown) << c.typed;
    EXPECT_TRUE(savePanel().notice->IsWarning()) << c.typed;
    EXPECT_TRUE(savePanel().listedFiles().empty()) << c.typed;
    click("SaveBack");
  }
}

TEST_F(FilePanelsTest, NewThenLoadBringsThePictureBackWithAFreshHistory) {
  paint(3, 60, {1, 0, 0, 1});
  model("skin").StartWriteHistory();
  model("skin").StopWriteHistory();
  saveAs("castle");
  click("SaveBack");

  click("NewFile");
  click("NewFileYes");
  // The red texel has to be gone here, or finding it again after the load would not prove that it
  // came from the file.
  EXPECT_NE(pixel("skin", 3, 60), (Color32{255, 0, 0, 255}));
  // The second request is answered with Back, which must leave the way free for the load panel.
  click("NewFile");
  click("NewFileBack");

  click("LoadFile");
  ASSERT_TRUE(loadPanel().IsOpen());
  // No row has been tapped: opening the panel already offers the first listed file, because its
  // size fits the skin.
  EXPECT_TRUE(loadPanel().takeFile->gameObject().activeSelf());
  EXPECT_EQ(loadPanel().takeFile->Text(), "castle_64x64.png");
  click("LoadButton");
  EXPECT_FALSE(loadPanel().IsOpen());
  EXPECT_EQ(pixel("skin", 3, 60), (Color32{255, 0, 0, 255}));
  EXPECT_TRUE(model("skin").GetHistory().stories().empty());
}

TEST_F(FilePanelsTest, TheLoadPanelFiltersAndOffersOnlyFilesOfTheModelsSize) {
  engine::Texture small(16, 16);
  small.setPixel(0, 0, {0, 0, 1, 1});
  FileSystem::SaveFile(small, "tree");
  FileSystem::SaveFile(*model("skin").GetTexture(), "castle");
  // The size is part of the stored name, so this does not overwrite the 64 x 64 castle saved just
  // before.
  FileSystem::SaveFile(small, "castle");

  loadPanel().inputField->setText("castle");
  click("LoadFile");
  // The order is by name, not by time of saving: castle_16x16 was stored last but comes first,
  // since '1' sorts before '6'. The filter has dropped tree.
  EXPECT_EQ(captions(loadPanel().itemFiles()),
            (std::vector<std::string>{"castle_16x16.png", "castle_64x64.png"}));
  // The skin is current: the first listed file is 16 x 16, so the preview shows none of them yet.
  EXPECT_EQ(loadPanel().takeFile->Texture(), nullptr);
  EXPECT_FALSE(loadPanel().takeFile->gameObject().activeSelf());
  click("LoadButton");  // nothing to load: stays open, and says what it takes
  EXPECT_TRUE(loadPanel().IsOpen());
  EXPECT_EQ(loadPanel().text->text, "Выберите картинку 64 × 64.");
  frames(1);
  click("FileRow");  // the first row, 16 x 16
  EXPECT_EQ(loadPanel().takeFile->Texture(), nullptr);
  // Tapping a file of the wrong size replaces the general request with one that gives both sizes,
  // and still offers nothing.
  EXPECT_EQ(loadPanel().text->text, "Нужна картинка 64 × 64, а эта 16 × 16.");
  click("LoadBack");

  // The filter looks at the whole file name, so the size suffix works as a search too. Making the
  // item current then turns 16 x 16 into the size that fits.
  loadPanel().inputField->setText("_16x16");
  click("EditItem");
  click("LoadFile");
  EXPECT_EQ(captions(loadPanel().itemFiles()),
            (std::vector<std::string>{"castle_16x16.png", "tree_16x16.png"}));
  EXPECT_EQ(loadPanel().takeFile->Text(), "castle_16x16.png");
  click("LoadButton");
  // castle and tree hold the same blue texel, so the colour shows that a picture was loaded, while
  // the caption checked above tells which one was offered.
  EXPECT_EQ(pixel("item", 0, 0), (Color32{0, 0, 255, 255}));
}

// The row whose file the preview offers is marked, and only while it is offered: a tap moves the
// mark, a file of another size takes none, and a row that scrolls to another file loses it.
TEST_F(FilePanelsTest, TheLoadListMarksTheRowOfTheOfferedFile) {
  engine::Texture small(16, 16);
  FileSystem::SaveFile(*model("skin").GetTexture(), "alpha");
  FileSystem::SaveFile(*model("skin").GetTexture(), "beta");
  FileSystem::SaveFile(small, "gamma");
  click("LoadFile");
  auto marked = [this] {
    frames(1);
    std::vector<std::string> out;
    for (const ItemFile* row : loadPanel().itemFiles())
      if (row->face->color == scenes::style::kFieldChosen) out.push_back(row->Text());
    return out;
  };
  auto tap = [this](std::size_t index) {
    engine::ui::RectTransform* rect =
        loadPanel().itemFiles().at(index)->gameObject().getComponent<engine::ui::RectTransform>();
    input().queueTouchDown(77, rect->screenRect().center());
    input().queueTouchUp(77);
    frames(2);
  };
  ASSERT_EQ(captions(loadPanel().itemFiles()),
            (std::vector<std::string>{"alpha_64x64.png", "beta_64x64.png", "gamma_16x16.png"}));
  EXPECT_EQ(marked(), (std::vector<std::string>{"alpha_64x64.png"}));
  tap(1);
  EXPECT_EQ(marked(), (std::vector<std::string>{"beta_64x64.png"}));
  // The marked row names the file; the preview beside it shows the picture without the name.
  EXPECT_EQ(loadPanel().takeFile->Text(), "beta_64x64.png");
  EXPECT_TRUE(loadPanel().takeFile->image->gameObject().activeInHierarchy());
  EXPECT_FALSE(loadPanel().takeFile->text->gameObject().activeInHierarchy());
  tap(2);  // not the skin's size: the preview keeps beta
  EXPECT_EQ(marked(), (std::vector<std::string>{"beta_64x64.png"}));
  // Filtered to gamma alone, the row that showed alpha shows gamma, unmarked.
  loadPanel().inputField->setText("gamma");
  click("LoadBack");
  click("LoadFile");
  EXPECT_EQ(marked(), (std::vector<std::string>{}));
}

TEST_F(FilePanelsTest, WhatTheSkinWasOfferedIsNotOfferedToTheItem) {
  FileSystem::SaveFile(*model("skin").GetTexture(), "castle");
  click("LoadFile");
  ASSERT_EQ(loadPanel().takeFile->Text(), "castle_64x64.png");
  click("LoadBack");
  click("EditItem");
  // A copy is needed, since the model's own texture is what a wrong load would change.
  const engine::Texture before = textureNow("item");
  click("LoadFile");
  // The skin's offer must not survive the switch: castle is 64 x 64 and the item takes 16 x 16.
  EXPECT_FALSE(loadPanel().takeFile->gameObject().activeSelf());
  click("LoadButton");
  EXPECT_TRUE(loadPanel().IsOpen()) << "nothing was loaded, so the panel does not pretend it was";
  EXPECT_EQ(loadPanel().text->text, "Выберите картинку 16 × 16.");
  EXPECT_TRUE(changedTexels(before, *model("item").GetTexture()).empty());
}

// A picture that differs from the model in one side only is refused like any other size: tapped,
// it is not offered, the panel says what it needs, and the load button loads nothing.
TEST_F(FilePanelsTest, APictureOfTheModelsHeightOrWidthButNotBothIsNotOffered) {
  click("EditItem");
  const engine::Texture before = textureNow("item");
  struct Case {
    const char* name;
    int width, height;
    const char* said;
  };
  for (const Case& c : {Case{"wide", 32, 16, "Нужна картинка 16 × 16, а эта 32 × 16."},
                        Case{"tall", 16, 32, "Нужна картинка 16 × 16, а эта 16 × 32."},
                        Case{"narrow", 8, 16, "Нужна картинка 16 × 16, а эта 8 × 16."}}) {
    SCOPED_TRACE(c.name);
    engine::Texture odd(c.width, c.height);
    odd.setPixel(0, 0, {1, 0, 0, 1});
    FileSystem::SaveFile(odd, c.name);
    loadPanel().inputField->setText(c.name);
    click("LoadFile");
    EXPECT_FALSE(loadPanel().takeFile->gameObject().activeSelf());
    click("FileRow");
    EXPECT_EQ(loadPanel().takeFile->Texture(), nullptr);
    EXPECT_EQ(loadPanel().text->text, c.said);
    click("LoadButton");
    EXPECT_TRUE(loadPanel().IsOpen());
    EXPECT_TRUE(changedTexels(before, *model("item").GetTexture()).empty());
    click("LoadBack");
  }
}

TEST_F(FilePanelsTest, AnEmptyListSaysWhy) {
  struct Case {
    const char* panel;
    const char* filter;  // typed into the load panel's field before it opens
    const char* russian;
    const char* english;
  };
  // Opens the panel with the filter in place, checks the message and closes it again, so that the
  // next case starts from a fresh listing. A null english text means that the list has rows and
  // the message must be hidden.
  auto check = [&](const Case& c) {
    bool save = std::string(c.panel) == "SaveFile";
    loadPanel().inputField->setText(c.filter);
    click(c.panel);
    // The two panels are sibling types with no conversion between them, so both branches are cast
    // to their shared base for the conditional to compile.
    Program::UI::FilePanel& panel = save ? static_cast<Program::UI::FilePanel&>(savePanel())
                                         : static_cast<Program::UI::FilePanel&>(loadPanel());
    const Program::UI::EditText& empty = *panel.emptyList;
    EXPECT_EQ(empty.gameObject().activeInHierarchy(), c.english != nullptr)
        << c.panel << " " << c.filter;
    if (c.english != nullptr) {
      EXPECT_EQ(empty.russian, c.russian);
      EXPECT_EQ(empty.english, c.english);
    }
    click(save ? "SaveBack" : "LoadBack");
  };
  const char* none = "No textures are saved yet.";
  const char* noneRu = "Сохранённых текстур пока нет.";
  check({"LoadFile", "", noneRu, none});
  check({"SaveFile", "", noneRu, none});
  FileSystem::SaveFile(*model("skin").GetTexture(), "castle");
  check({"LoadFile", "", nullptr, nullptr});
  check({"SaveFile", "", nullptr, nullptr});
  // With castle stored, a filter that matches nothing gets its own message quoting the filter,
  // distinct from the one for an empty store.
  check({"LoadFile", "tree", "Ни в одном имени сохранённых текстур нет «tree».",
         "No saved texture has \"tree\" in its name."});
  // A damaged file leaves the list as its row shows, and the list is empty after all.
  std::filesystem::remove(textures() / "castle_64x64.png");
  // The name looks like any 64 x 64 texture and the first four bytes match a PNG signature, but
  // the fifth does not, so the file gets into the listing by name and fails once it is read.
  std::ofstream(textures() / "bad_64x64.png") << "\x89PNG but not really";
  check({"LoadFile", "", noneRu, none});
}

TEST_F(FilePanelsTest, AnEmptyStoreHidesThePreviewAndADamagedFileIsSkippedAndNamed) {
  click("LoadFile");
  EXPECT_TRUE(loadPanel().itemFiles().empty());
  EXPECT_FALSE(loadPanel().takeFile->gameObject().activeSelf());
  click("LoadButton");
  EXPECT_TRUE(loadPanel().IsOpen());
  click("LoadBack");

  FileSystem::SaveFile(*model("skin").GetTexture(), "good");
  std::ofstream(textures() / "bad_64x64.png") << "\x89PNG but not really";
  click("LoadFile");
  EXPECT_EQ(captions(loadPanel().itemFiles()), (std::vector<std::string>{"good_64x64.png"}));
  bool named = false;
  // The log is searched for the file's name alone, so the wording and level of the line may change
  // without breaking this.
  for (const auto& line : log.lines())
    named = named || line.text.find("bad_64x64.png") != std::string::npos;
  EXPECT_TRUE(named);
}

// However far down the list the new file lies, the save scrolls to its row and names it.
TEST_F(FilePanelsTest, ASaveShowsTheNewFilesRowAndNamesIt) {
  runtime.screen() = {360, 640, 1};
  engine::Texture small(16, 16);
  // The names run from a100 to a179, three digits each, so they sort in number order and fill far
  // more than one screen.
  for (int i = 0; i < 80; ++i) FileSystem::SaveFile(small, "a" + std::to_string(100 + i));
  frames(1);
  click("SaveFile");
  // The content's parent is the window through which the list is seen. It stays put while the
  // content scrolls, so measuring it once is enough.
  engine::ui::Rect window = savePanel()
                                .content->parent()
                                ->gameObject()
                                .getComponent<engine::ui::RectTransform>()
                                ->screenRect();
  // zz sorts last, a150x between a150 and a151, and 0first before all the others, so the list has
  // to scroll to the bottom, back to the middle and then up to the top.
  for (const std::string name : {"zz", "a150x", "0first"}) {
    savePanel().inputField->setText(name);
    click("SaveButton");
    std::string file = name + "_64x64.png";
    EXPECT_EQ(savePanel().text->text, "Сохранено под именем " + file + ".");
    const ItemFile* shown = nullptr;
    for (const ItemFile* row : savePanel().itemFiles())
      if (row->Text() == file) shown = row;
    // A file out of view has no row at all, so a save that failed to scroll would show up here as
    // a null pointer.
    ASSERT_NE(shown, nullptr) << name << " has no row in view";
    engine::ui::Rect r =
        shown->gameObject().getComponent<engine::ui::RectTransform>()->screenRect();
    // Half a unit of slack at both edges allows for rounding in the layout.
    EXPECT_TRUE(r.min.y >= window.min.y - 0.5f && r.max().y <= window.max().y + 0.5f)
        << name << "'s row is not whole in view";
  }
}

TEST_F(FilePanelsTest, AListOfManyFilesHasRowsForTheFilesInViewAndReadsEachAsItShows) {
  engine::Texture small(16, 16);
  std::vector<std::string> stored;
  for (int i = 0; i < 300; ++i) {
    // Padding to three digits, as in 007 and 042, makes the order by name the same as the order of
    // saving. The final comparison with stored depends on that.
    std::string name = "tree" + std::string(i < 10 ? "00" : i < 100 ? "0" : "") + std::to_string(i);
    stored.push_back(FileSystem::SaveFile(small, name));
  }
  // Listed between tree150 and tree151, far below the first screen.
  std::ofstream(textures() / "tree150b_16x16.png") << "\x89PNG but not really";
  auto namedInLog = [this] {
    for (const auto& line : log.lines())
      if (line.text.find("tree150b_16x16.png") != std::string::npos) return true;
    return false;
  };

  click("LoadFile");
  frames(2);
  // The 300 good files and the damaged one: the listing goes by names, before any picture behind
  // them has been decoded.
  EXPECT_EQ(loadPanel().listedFiles().size(), 301u);
  std::size_t inView = loadPanel().itemFiles().size();
  EXPECT_GT(inView, 0u);
  EXPECT_LT(inView, 100u) << "rows for the files in view only";
  EXPECT_FALSE(namedInLog()) << "the damaged file is not read before its row shows";

  // Scrolling down a screen at a time shows every file once, in order; the damaged one leaves.
  auto& scroll =
      *loadPanel().content->parent()->gameObject().getComponent<engine::ui::ScrollView>();
  std::vector<std::string> seen;
  // Ends once the last stored file has been seen. The cap of 200 steps keeps a list that stops
  // scrolling from looping for ever.
  for (int screen = 0; screen < 200 && (seen.empty() || seen.back() != stored.back()); ++screen) {
    for (const ItemFile* row : loadPanel().itemFiles()) {
      // Neighbouring screens overlap, so rows already noted turn up again. Taking just the names
      // that sort after the last one drops those repeats.
      if (seen.empty() || row->Text() > seen.back()) seen.push_back(row->Text());
    }
    // The step has to stay below the window's height, or files would be passed over and seen would
    // come out short.
    scroll.scrollTo(scroll.offset() + 200);
    // The rows need frames to fill for the new offset, and the damaged file must have left by the
    // time they are read, or its name would land in seen.
    frames(2);
  }
  EXPECT_EQ(seen, stored);
  EXPECT_TRUE(namedInLog());
  // Down from 301, as the damaged file was dropped when its row came into view.
  EXPECT_EQ(loadPanel().listedFiles().size(), 300u);
  EXPECT_LT(loadPanel().itemFiles().size(), 100u);
}

// Replacing a stored file asks once: a name first saved asks nothing, the same name in a later
// opening asks, and no leaves the file as it was.
TEST_F(FilePanelsTest, SavingUnderANameThatIsThereAsksOnceBeforeReplacingIt) {
  Program::UI::Question& question = Program::UI::Question::Required();
  auto storedTexel = [] { return FileSystem::ReadPicture("keep_64x64.png")->getPixel32(3, 60); };
  paint(3, 60, {1, 0, 0, 1});
  saveAs("keep");
  EXPECT_FALSE(question.IsAsking()) << "a new name";
  paint(3, 60, {0, 1, 0, 1});
  click("SaveButton");
  EXPECT_FALSE(question.IsAsking()) << "the file this opening saved";
  EXPECT_EQ(storedTexel(), (Color32{0, 255, 0, 255}));
  click("SaveBack");

  paint(3, 60, {0, 0, 1, 1});
  saveAs("keep");
  ASSERT_TRUE(question.IsAsking());
  EXPECT_EQ(question.text->Shown().english,
            "The file keep_64x64.png is there already. Replace it?");
  EXPECT_EQ(question.text->Shown().russian, "Файл keep_64x64.png уже есть. Заменить его?");
  // Escape answers no; the panel behind the question stays open.
  input().queueKeyDown({engine::Key::Escape});
  input().queueKeyUp(engine::Key::Escape);
  frames(2);
  EXPECT_FALSE(question.IsAsking());
  EXPECT_TRUE(savePanel().IsOpen());
  EXPECT_EQ(pixel("skin", 3, 60), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(storedTexel(), (Color32{0, 255, 0, 255}));
  EXPECT_TRUE(model("skin").HasUnsavedChanges());
  click("SaveButton");
  click("QuestionYes");
  EXPECT_EQ(storedTexel(), (Color32{0, 0, 255, 255}));
  EXPECT_EQ(savePanel().text->text, "Сохранено под именем keep_64x64.png.");
  EXPECT_FALSE(model("skin").HasUnsavedChanges());
}

// A picture or a palette that would take the place of changes not saved asks first, whichever
// way it comes; without such changes, or after no, nothing is asked or lost.
TEST_F(FilePanelsTest, LoadingOverUnsavedChangesAsksOnce) {
  using Program::UI::PalitraPanel;
  Program::UI::Question& question = Program::UI::Question::Required();
  TempDir outside;
  engine::Texture other(64, 64);
  other.setPixel(9, 9, {0, 0, 1, 1});
  engine::storage::writeFileReplacing(outside.path() / "other.png", engine::png::encode(other));
  saveAs("stored");  // the picture as it is now
  click("SaveBack");
  const Color32 storedTexel = pixel("skin", 9, 9);
  const engine::Color builtInSecond =
      Program::UI::MenuPaltira::Singleton()->palitraData->Palitras.at(1).Colors.at(0);

  struct Road {
    const char* name;
    std::function<void()> change;  // a change the user has not saved
    std::function<void()> load;
    std::function<bool()> loaded;
    const char* english;
  };
  const Road roads[] = {
      {"the load panel", [&] { paint(9, 9, {1, 1, 0, 1}); },
       [&] {
         click("LoadFile");
         click("LoadButton");
       },
       [&] { return pixel("skin", 9, 9) == storedTexel; },
       "Open stored_64x64.png? The changes not saved in this model are lost."},
      {"a dropped picture", [&] { paint(9, 9, {1, 1, 0, 1}); },
       [&] {
         input().queueFileDrop((outside.path() / "other.png").string());
         frames(1);
       },
       [&] { return pixel("skin", 9, 9) == Color32{0, 0, 255, 255}; },
       "Open \"other.png\"? The changes not saved in this model are lost."},
      {"a palette", [&] { PalitraPanel::ColorList()->SetColor(0, {0.5f, 0.5f, 0.5f, 1}); },
       [&] {
         click("OpenPalitras");
         Program::UI::MenuPaltira::Singleton()->Rows().at(1)->button->onClick.raise();
       },
       [&] { return PalitraPanel::ColorList()->GetColor(0) == builtInSecond; },
       "Apply this palette? The slots' colours not saved as a palette are lost."},
  };
  for (const Road& road : roads) {
    SCOPED_TRACE(road.name);
    road.load();  // nothing unsaved yet: no question
    EXPECT_FALSE(question.IsAsking());
    EXPECT_TRUE(road.loaded());
    for (auto* panel : runtime.scene()->componentsOfType<Program::UI::CenterPanel>()) {
      if (panel->IsOpen()) panel->ClosePanel();
    }
    saveAs("stored");
    click("QuestionYes");
    click("SaveBack");

    road.change();
    road.load();
    ASSERT_TRUE(question.IsAsking());
    EXPECT_EQ(question.text->Shown().english, road.english);
    click("QuestionNo");
    EXPECT_FALSE(road.loaded()) << "no keeps the changes";
    road.load();
    click("QuestionYes");
    EXPECT_TRUE(road.loaded());
    for (auto* panel : runtime.scene()->componentsOfType<Program::UI::CenterPanel>()) {
      if (panel->IsOpen()) panel->ClosePanel();
    }
  }
}

}  // namespace

namespace {

// A file the list cannot read is not left out without a word: the panel counts them, and a tap
// names each and says why, in the language chosen. So does the palette library.
TEST_F(FilePanelsTest, FilesThatDoNotReadAreCountedAndATapNamesThemAndWhy) {
  FileSystem::SaveFile(engine::Texture(64, 64), "good");
  FileSystem::SaveFile(engine::Texture(64, 64), "huge");
  std::filesystem::resize_file(textures() / "huge_64x64.png", (1u << 20) + 1);
  std::ofstream(textures() / "broken_16x16.png") << "not a picture";
  click("LoadFile");
  frames(1);
  Program::UI::SkippedFiles& skipped = *loadPanel().skipped;
  EXPECT_EQ(captions(loadPanel().itemFiles()), std::vector<std::string>{"good_64x64.png"});
  ASSERT_TRUE(skipped.strip->gameObject().activeInHierarchy());
  EXPECT_EQ(skipped.count->text, "Не прочитано файлов: 2. Нажмите, чтобы увидеть какие.");
  EXPECT_FALSE(skipped.DetailsShown());
  click("LoadSkipped");
  EXPECT_TRUE(skipped.DetailsShown());
  EXPECT_EQ(skipped.detailsText->text,
            "Не прочитаны:\nbroken_16x16.png: это не картинка PNG\nhuge_64x64.png: больше 1 МиБ");
  Program::UI::ControllerLaguage::StartIn("en");  // as the switch in the main menu does
  EXPECT_EQ(skipped.detailsText->text,
            "Not read:\nbroken_16x16.png: not a PNG picture\nhuge_64x64.png: larger than 1 MiB");
  click("LoadSkippedDetails");
  EXPECT_FALSE(skipped.DetailsShown());
  EXPECT_EQ(skipped.count->text, "Files not read: 2. Tap to see which.");

  // Gone from the store, they are gone from the count at the next opening.
  std::filesystem::remove(textures() / "huge_64x64.png");
  std::filesystem::remove(textures() / "broken_16x16.png");
  click("LoadBack");
  click("LoadFile");
  frames(1);
  EXPECT_FALSE(skipped.strip->gameObject().activeInHierarchy());

  click("LoadBack");
  std::filesystem::create_directories(dataDir.path() / "Palitres");
  std::ofstream(dataDir.path() / "Palitres" / "3.pl") << "not a palette";
  click("OpenPalitras");
  frames(1);
  Program::UI::SkippedFiles& palettes = *Program::UI::MenuPaltira::Singleton()->skipped;
  ASSERT_TRUE(palettes.strip->gameObject().activeInHierarchy());
  click("PaletteSkipped");
  EXPECT_EQ(palettes.detailsText->text, "Not read:\n3.pl: the file is damaged");
}

}  // namespace

namespace {

// The strip that counts the files not read lies over the list's foot: scrolled to its end, a long
// list's last row stands clear of it, whole to a finger.
TEST_F(FilePanelsTest, TheLastRowScrollsClearOfTheStripOfFilesNotRead) {
  for (int i = 10; i < 24; ++i)
    FileSystem::SaveFile(engine::Texture(64, 64), "f" + std::to_string(i));
  std::ofstream(textures() / "broken_16x16.png") << "not a picture";
  runtime.screen() = {360, 640, 1};
  frames(1);
  click("LoadFile");
  frames(1);
  auto rectOf = [](const engine::GameObject& object) {
    return object.getComponent<engine::ui::RectTransform>()->screenRect();
  };
  engine::ui::Rect view = rectOf(loadPanel().skipped->strip->transform().parent()->gameObject());
  input().queueMouseMove(view.min + view.size * 0.5f);
  for (int i = 0; i < 40; ++i) {
    input().queueWheel(-3);
    frames(1);
  }
  ASSERT_FALSE(loadPanel().itemFiles().empty());
  const ItemFile& last = *loadPanel().itemFiles().back();
  ASSERT_EQ(last.Text(), "f23_64x64.png");
  engine::ui::Rect row = rectOf(last.gameObject());
  engine::ui::Rect strip = rectOf(loadPanel().skipped->strip->gameObject());
  EXPECT_GE(row.min.y, strip.max().y) << "the last row ends under the strip";
}

}  // namespace

namespace {

// At a small screen a file that does not read is counted whether or not its row was ever in
// view: the lists read every file, a few a frame after opening, and then rest.
TEST_F(FilePanelsTest, AFileThatDoesNotReadIsCountedWithoutScrollingToIt) {
  namespace fs = std::filesystem;
  struct Case {
    const char* what;
    std::function<void()> fill;  // forty good files, then the damaged one last in the list
    const char* open;
    std::function<const Program::UI::SkippedFiles&()> skipped;
    std::function<bool()> allRead;
    std::string damaged;
    std::function<std::size_t()> listed;
  };
  const fs::path palettes = dataDir.path() / "Palitres";
  const std::vector<Case> cases = {
      {"textures",
       [this] {
         for (int i = 10; i < 50; ++i)
           FileSystem::SaveFile(engine::Texture(64, 64), "skin" + std::to_string(i));
         std::ofstream(textures() / "zz_64x64.png") << "not a picture";
       },
       "LoadFile", [this]() -> const Program::UI::SkippedFiles& { return *loadPanel().skipped; },
       [this] { return loadPanel().allFilesRead(); }, "zz_64x64.png",
       [this] { return loadPanel().listedFiles().size(); }},
      {"palettes",
       [&palettes] {
         fs::create_directories(palettes);
         for (int i = 1; i <= 40; ++i)
           fs::copy_file(fs::path(BLOCKPAINT_FIXTURE_DIR) / "nrbf" / "palette-3-colours.pl",
                         palettes / (std::to_string(i) + ".pl"));
         std::ofstream(palettes / "41.pl") << "not a palette";
       },
       "OpenPalitras",
       []() -> const Program::UI::SkippedFiles& {
         return *Program::UI::MenuPaltira::Singleton()->skipped;
       },
       [] { return Program::UI::MenuPaltira::Singleton()->AllRead(); }, "41.pl",
       [] { return Program::UI::MenuPaltira::Singleton()->ListedCount(); }},
  };
  runtime.screen() = {640, 360, 1};
  Program::UI::ControllerLaguage::StartIn("en");
  frames(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.fill();
    std::size_t listedAtFirst = 0;
    int framesToReadAll = 0;
    click(c.open);
    listedAtFirst = c.listed();
    while (!c.allRead() && framesToReadAll < 100) {
      frames(1);
      ++framesToReadAll;
    }
    EXPECT_TRUE(c.allRead());
    EXPECT_GT(framesToReadAll, 0) << "the screen shows fewer than all, so some are read later";
    const Program::UI::SkippedFiles& skipped = c.skipped();
    ASSERT_TRUE(skipped.strip->gameObject().activeInHierarchy());
    EXPECT_EQ(skipped.count->text, "Files not read: 1. Tap to see which.");
    ASSERT_EQ(skipped.Files().size(), 1u);
    EXPECT_EQ(skipped.Files().front().name, c.damaged);
    EXPECT_EQ(c.listed(), listedAtFirst - 1) << "the damaged file has left the list";
    // Every file read, the panel asks for no more frames.
    frames(1);
    EXPECT_FALSE(runtime.wakeRequested().has_value());
    for (auto* panel : runtime.scene()->componentsOfType<Program::UI::CenterPanel>()) {
      if (panel->IsOpen()) panel->ClosePanel();
    }
    frames(1);
  }
}

}  // namespace
