#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/serialization/nrbf.h"
#include "engine/storage/storage.h"
#include "engine/ui/scroll_view.h"
#include "palettes/menu_paltira.h"
#include "palettes/palette_formats.h"
#include "palettes/palitra_file.h"
#include "palettes/palitra_panel.h"
#include "program/storage_message.h"
#include "scenes/widgets.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

namespace fs = std::filesystem;
using Program::UI::MenuPaltira;
using Program::UI::PalitraPanel;

std::vector<std::uint8_t> fixture(const char* name) {
  return engine::storage::readFile(fs::path(BLOCKPAINT_FIXTURE_DIR) / "nrbf" / name, 1 << 20);
}

TEST(PalitraFile, ReadsOtherProgramsFilesAndWritesWhatTheyRead) {
  const Palitra expected{{1, 0, 0.5f}, {0, 1, 0.25f}, {0, 0, 1}, {1, 1, 0.75f}};
  EXPECT_TRUE(PalitraFile::Read(fixture("palette-3-colours.pl")) == expected);
  EXPECT_TRUE(PalitraFile::Read(fixture("palette-other-library.pl")) == expected);
  EXPECT_TRUE(PalitraFile::Read(PalitraFile::Write(expected)) == expected);
  // The same records as the other program's file, but for the name of our code module.
  engine::nrbf::Class ours = engine::nrbf::read(PalitraFile::Write(expected));
  engine::nrbf::Class theirs = engine::nrbf::read(fixture("palette-3-colours.pl"));
  EXPECT_EQ(ours.library, PalitraFile::kLibrary);
  ours.library = theirs.library;
  EXPECT_EQ(ours, theirs);
  // An options file is no palette.
  EXPECT_THROW(PalitraFile::Read(fixture("options-0.5-english.opt")), engine::nrbf::Error);
}

class PaletteLibraryTest : public EditorTest {
 protected:
  MenuPaltira& library() { return *MenuPaltira::Singleton(); }
  fs::path palettes() { return dataDir.path() / "Palitres"; }
  std::vector<std::string> files() {
    std::vector<std::string> out;
    for (const auto& f : engine::storage::listFiles(palettes(), ".pl"))
      out.push_back(f.filename().string());
    return out;
  }
  std::size_t rows() { return library().ListedCount(); }
  // Scrolls the list from its top to its end, so that every row has been shown (and its file
  // read), then back to the top.
  void seeEveryRow() {
    auto& scroll =
        *library().content->parent()->gameObject().getComponent<engine::ui::ScrollView>();
    float half = scroll.gameObject().getComponent<engine::ui::RectTransform>()->rect().size.y / 2;
    for (int step = 0; step < 20; ++step) {
      scroll.scrollTo(static_cast<float>(step) * half);
      frames(1);
    }
    scroll.scrollTo(0);
    frames(1);
  }
  // The row of the palette with the number, scrolled into view.
  Program::UI::PalitraItem& row(int number) {
    auto& scroll =
        *library().content->parent()->gameObject().getComponent<engine::ui::ScrollView>();
    float half = scroll.gameObject().getComponent<engine::ui::RectTransform>()->rect().size.y / 2;
    for (int step = 0; step < 200; ++step) {
      for (Program::UI::PalitraItem* shown : library().Rows())
        if (shown->text->text == std::to_string(number)) return *shown;
      scroll.scrollTo(scroll.offset() + half);
      frames(1);
    }
    ADD_FAILURE() << "no row numbered " << number;
    return *library().Rows().front();
  }
};

TEST_F(PaletteLibraryTest, ListsTheBuiltInPalettesThenSavesAndDeletesTheSlotsColours) {
  click("OpenPalitras");
  ASSERT_TRUE(library().IsOpen());
  EXPECT_EQ(rows(), 4u);
  click("PaletteSave");
  click("PaletteSave");
  EXPECT_EQ(files(), (std::vector<std::string>{"3.pl", "4.pl"}));
  EXPECT_EQ(rows(), 6u);
  EXPECT_EQ(row(6).text->text, "6");

  // The bin asks once, naming the first equal one (palette 5 after the four built in), and then
  // removes it.
  click("PaletteDelete");
  EXPECT_EQ(files(), (std::vector<std::string>{"3.pl", "4.pl"}));
  EXPECT_EQ(library().notice->Shown().english, "Delete palette 5? Tap the bin again.");
  click("PaletteDelete");
  EXPECT_EQ(files(), (std::vector<std::string>{"4.pl"}));
  EXPECT_EQ(library().notice->Shown().english, "Palette 5 deleted.");
  // Anything else between the two taps takes the question back.
  click("PaletteDelete");
  click("PaletteBack");
  click("OpenPalitras");
  click("PaletteDelete");
  EXPECT_EQ(files(), (std::vector<std::string>{"4.pl"}));
  // A save never takes the name of a palette still stored: the count plus 3 is 4 here.
  click("PaletteSave");
  EXPECT_EQ(files(), (std::vector<std::string>{"4.pl", "5.pl"}));

  PalitraPanel::ColorList()->EditColor({0.1f, 0.2f, 0.3f, 1});
  click("PaletteDelete");  // no saved palette holds the edited colours
  click("PaletteDelete");
  EXPECT_EQ(files().size(), 2u);
  EXPECT_EQ(library().notice->Shown().english,
            "No saved palette has the slots' colours: there is nothing to delete.");
}

// A tapped row is marked, and the bin deletes its file: even one whose colours the slots cannot
// hold all of, and never a built-in palette.
TEST_F(PaletteLibraryTest, TheBinDeletesTheTappedRowWhichIsMarked) {
  fs::create_directories(palettes());
  for (const char* name : {"three.gpl", "three.hex"}) {
    fs::copy_file(fs::path(BLOCKPAINT_FIXTURE_DIR) / "palettes" / name, palettes() / name);
  }
  {
    std::ofstream twelve(palettes() / "twelve.hex");  // longer than the ten slots
    for (int i = 1; i <= 12; ++i) twelve << "0000" << (i < 16 ? "0" : "") << std::hex << i << "\n";
  }
  click("OpenPalitras");
  auto markedRows = [this] {
    frames(1);
    std::vector<int> out;
    for (const Program::UI::PalitraItem* shown : library().Rows())
      if (shown->face->color == scenes::style::kFieldChosen) out.push_back(shown->Number());
    return out;
  };
  auto listed = [this] {
    std::vector<std::string> out;
    for (const auto& f : engine::storage::listFiles(palettes(), ""))
      out.push_back(f.filename().string());
    std::sort(out.begin(), out.end());
    return out;
  };
  EXPECT_EQ(markedRows(), (std::vector<int>{}));
  row(7).button->onClick.raise();  // twelve.hex, after the four built in, three.gpl and three.hex
  EXPECT_EQ(markedRows(), (std::vector<int>{7}));
  click("PaletteDelete");
  EXPECT_EQ(library().notice->Shown().english, "Delete palette 7? Tap the bin again.");
  click("PaletteDelete");
  EXPECT_EQ(listed(), (std::vector<std::string>{"three.gpl", "three.hex"}));
  EXPECT_EQ(markedRows(), (std::vector<int>{}));

  // three.gpl and three.hex hold the same colours: the tapped one goes, not the first equal one.
  row(6).button->onClick.raise();
  click("PaletteDelete");
  click("PaletteDelete");
  EXPECT_EQ(listed(), (std::vector<std::string>{"three.gpl"}));

  row(2).button->onClick.raise();
  EXPECT_EQ(markedRows(), (std::vector<int>{2}));
  click("PaletteDelete");
  click("PaletteDelete");
  EXPECT_EQ(library().notice->Shown().english, "Palette 2 is built in: it cannot be deleted.");
  EXPECT_EQ(library().notice->Shown().russian, "Палитра 2 встроена: её не удалить.");
  EXPECT_EQ(listed(), (std::vector<std::string>{"three.gpl"}));
}

TEST_F(PaletteLibraryTest, ARowAppliesItsPaletteAndDamagedOrForeignFilesAreSkipped) {
  fs::create_directories(palettes());
  fs::copy_file(fs::path(BLOCKPAINT_FIXTURE_DIR) / "nrbf/palette-other-library.pl",
                palettes() / "7.pl");
  std::ofstream(palettes() / "8.pl") << "not a palette";
  fs::copy_file(fs::path(BLOCKPAINT_FIXTURE_DIR) / "nrbf/options-0.5-english.opt",
                palettes() / "9.pl");
  click("OpenPalitras");
  seeEveryRow();
  ASSERT_EQ(rows(), 5u);
  int named = 0;
  for (const auto& line : log.lines()) {
    named +=
        line.text.find("8.pl") != std::string::npos || line.text.find("9.pl") != std::string::npos;
  }
  EXPECT_EQ(named, 2);

  auto* slots = PalitraPanel::ColorList();
  engine::Color fourth = slots->GetColor(3);
  row(5).button->onClick.raise();  // the three-colour palette of the other program
  EXPECT_EQ(slots->GetColor(1), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(slots->GetColor(2), (engine::Color{0.5f, 0.25f, 1, 0.75f}));
  EXPECT_EQ(slots->GetColor(3), fourth);  // beyond its three colours nothing changes
  EXPECT_TRUE(library().IsOpen());
  click("PaletteBack");
  EXPECT_FALSE(library().IsOpen());
}

TEST_F(PaletteLibraryTest, ListsAndAppliesThePalettesOfOtherToolsAndSkipsDamagedOnes) {
  fs::create_directories(palettes());
  for (const char* name : {"three.gpl", "three.hex", "three.pal"}) {
    fs::copy_file(fs::path(BLOCKPAINT_FIXTURE_DIR) / "palettes" / name, palettes() / name);
  }
  std::ofstream(palettes() / "bad.gpl") << "GIMP Palette\n300 0 0\n";
  std::ofstream(palettes() / "notes.txt") << "ff0000\n";  // not a palette's name: not listed
  {
    std::ofstream twelve(palettes() / "12.hex");  // longer than the ten slots
    for (int i = 1; i <= 12; ++i) twelve << "0000" << (i < 16 ? "0" : "") << std::hex << i << "\n";
  }
  click("OpenPalitras");
  seeEveryRow();
  // The built-in four, the numbered file, then the others by name.
  ASSERT_EQ(rows(), 8u);
  int named = 0;
  for (const auto& line : log.lines()) named += line.text.find("bad.gpl") != std::string::npos;
  EXPECT_EQ(named, 1);

  auto* slots = PalitraPanel::ColorList();
  row(5).button->onClick.raise();
  for (int i = 0; i < 10; ++i) {
    EXPECT_EQ(slots->GetColor(i), (engine::Color{0, 0, (i + 1) / 255.0f, 1})) << i;
  }
  for (int number : {6, 7, 8}) {
    row(5).button->onClick.raise();
    row(number).button->onClick.raise();
    EXPECT_EQ(slots->GetColor(1), (engine::Color{0, 128 / 255.0f, 1, 1})) << number;
    EXPECT_EQ(slots->GetColor(3), (engine::Color{0, 0, 4 / 255.0f, 1})) << number;
  }
}

// Something that is not a palette file holding the next number, a folder or a file without read
// permission, never stops a save: the next free number is taken.
TEST_F(PaletteLibraryTest, ANameHeldByAFolderIsPassedOver) {
  fs::create_directories(palettes() / "3.pl");
  click("OpenPalitras");
  click("PaletteSave");
  EXPECT_EQ(files(), (std::vector<std::string>{"4.pl"}));
  EXPECT_FALSE(library().notice->IsWarning());
  EXPECT_TRUE(fs::is_directory(palettes() / "3.pl"));
}

// A failing save or listing says so on the panel, and the panel stays open.
TEST_F(PaletteLibraryTest, AFailureIsShownOnThePanelWhichStaysOpen) {
  using Code = engine::storage::StorageError::Code;
  std::ofstream(palettes()) << "a file where the folder should be";
  click("OpenPalitras");
  ASSERT_TRUE(library().IsOpen());
  EXPECT_EQ(library().notice->Shown(),
            Program::FailureMessage(Program::FileAction::ListPalettes, Code::NotADirectory));
  EXPECT_EQ(rows(), 4u) << "the built-in palettes are still there";
  click("PaletteSave");
  EXPECT_TRUE(library().IsOpen());
  EXPECT_EQ(library().notice->Shown(),
            Program::FailureMessage(Program::FileAction::SavePalette, Code::NotADirectory));
}

TEST_F(PaletteLibraryTest, ALibraryOfManyPalettesHasRowsForThoseInViewAndReadsEachAsItShows) {
  fs::create_directories(palettes());
  for (int n = 3; n < 303; ++n) {
    fs::copy_file(fs::path(BLOCKPAINT_FIXTURE_DIR) / "nrbf/palette-3-colours.pl",
                  palettes() / (std::to_string(n) + ".pl"));
  }
  std::ofstream(palettes() / "250.pl", std::ios::trunc) << "not a palette";
  auto named = [this] {
    for (const auto& line : log.lines())
      if (line.text.find("250.pl") != std::string::npos) return true;
    return false;
  };
  click("OpenPalitras");
  EXPECT_EQ(rows(), 304u) << "the built-in four and the files, none read yet";
  EXPECT_LT(library().Rows().size(), 60u);
  EXPECT_FALSE(named());
  EXPECT_EQ(row(300).text->text, "300") << "scrolled past the damaged one, which left";
  EXPECT_TRUE(named());
  EXPECT_EQ(rows(), 303u);
  EXPECT_LT(library().Rows().size(), 60u);
}

TEST_F(PaletteLibraryTest, ExportWritesTheSlotsAsAGimpPaletteBesideTheOthers) {
  click("OpenPalitras");
  click("PaletteExport");
  click("PaletteExport");
  EXPECT_TRUE(fs::exists(palettes() / "palette-1.gpl"));
  EXPECT_TRUE(fs::exists(palettes() / "palette-2.gpl"));
  EXPECT_EQ(library().notice->Shown().english, "Saved for other programs: palette-2.gpl.");
  // Listed from now on, with the slots' colours.
  EXPECT_EQ(rows(), 6u);
  Palitra exported =
      PaletteFormats::Read(PaletteFormats::Format::Gpl,
                           engine::storage::readFile(palettes() / "palette-1.gpl", 1 << 20));
  ASSERT_EQ(exported.A.size(), static_cast<std::size_t>(PalitraPanel::ColorList()->Count()));
  for (int i = 0; i < PalitraPanel::ColorList()->Count(); ++i) {
    engine::Color32 slot = engine::toColor32(PalitraPanel::ColorList()->GetColor(i));
    engine::Color32 got = engine::toColor32({exported.R[static_cast<std::size_t>(i)],
                                             exported.G[static_cast<std::size_t>(i)],
                                             exported.B[static_cast<std::size_t>(i)], 1});
    EXPECT_EQ(got, (engine::Color32{slot.r, slot.g, slot.b, 255})) << i;
  }
}

// A GIMP palette's row shows the name its file gives it; .hex and .pal have none, so their rows
// show the number alone. An export goes under the name of the palette applied last while the slots
// still hold its colours, and under the program's name otherwise.
TEST_F(PaletteLibraryTest, RowsAndExportsCarryTheNameAGimpPaletteGivesItself) {
  fs::create_directories(palettes());
  for (const char* name : {"three.gpl", "three.hex", "three.pal"}) {
    fs::copy_file(fs::path(BLOCKPAINT_FIXTURE_DIR) / "palettes" / name, palettes() / name);
  }
  click("OpenPalitras");
  struct Shown {
    int number;
    bool named;
    std::string name;
  };
  for (const Shown& expected :
       {Shown{4, false, ""}, Shown{5, true, "Three"}, Shown{6, false, ""}, Shown{7, false, ""}}) {
    Program::UI::PalitraItem& shown = row(expected.number);
    EXPECT_EQ(shown.name->gameObject().activeInHierarchy(), expected.named) << expected.number;
    EXPECT_EQ(shown.name->text, expected.name) << expected.number;
  }

  auto exportedName = [this](const std::string& file) {
    std::ifstream in(palettes() / file);
    std::string line;
    while (std::getline(in, line))
      if (line.rfind("Name: ", 0) == 0) return line.substr(6);
    return std::string("(none)");
  };
  row(5).button->onClick.raise();
  click("PaletteExport");
  EXPECT_EQ(exportedName("palette-1.gpl"), "Three");
  PalitraPanel::ColorList()->SetColor(0, {0, 1, 0, 1});  // the slots no longer hold Three
  click("PaletteExport");
  EXPECT_EQ(exportedName("palette-2.gpl"), "blockpaint");
  row(6).button->onClick.raise();  // the same colours from a .hex, which names none
  click("PaletteExport");
  EXPECT_EQ(exportedName("palette-3.gpl"), "blockpaint");
}

// GIMP's palettes have no alpha: the panel says how many slots lost their transparency.
TEST_F(PaletteLibraryTest, ExportingSlotsThatAreNotOpaqueSaysTheirTransparencyIsNotKept) {
  PalitraPanel::ColorList()->SetColor(1, {1, 0, 0, 0.5f});
  PalitraPanel::ColorList()->SetColor(4, {0, 1, 0, 0});
  click("OpenPalitras");
  click("PaletteExport");
  EXPECT_TRUE(library().notice->IsWarning());
  EXPECT_EQ(library().notice->Shown().english,
            "Saved for other programs: palette-1.gpl. GPL keeps no transparency: 2 slots that "
            "have some are saved opaque.");
  EXPECT_EQ(library().notice->Shown().russian,
            "Сохранено для других программ: palette-1.gpl. В GPL нет прозрачности: ячеек с ней — "
            "2, они сохранены непрозрачными.");
}

}  // namespace
