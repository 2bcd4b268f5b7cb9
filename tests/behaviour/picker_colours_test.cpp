/*
 * Drives the editor's colour picker through clicks, typed keys, pastes and strokes, then compares
 * the palette's current slot, the hex field and the list of recent colours. The palette and the
 * recent list are reached through static accessors, so the tests read them directly, beside the
 * widgets of the panel. The picker is opened with OpenPicker before its field or a slider is used,
 * and queued input needs a frame before its effect can be read. The last test also follows the
 * recent colours into the options file and back.
 */
#include <string>
#include <vector>

#include "engine/storage/storage.h"
#include "options/controller_laguage.h"
#include "options/filers_option.h"
#include "options/volume_audio.h"
#include "palettes/color_picker_panel.h"
#include "palettes/hex_color.h"
#include "palettes/palitra_panel.h"
#include "program/recent_colors.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using engine::Color32;
using Program::UI::PalitraPanel;
using Program::UI::RecentColors;
using scenes::Face;

// The palette holds float colours; converting to bytes lets the tests compare with exact equality.
Color32 slot() { return engine::toColor32(PalitraPanel::ColorList()->GetCurrentColor()); }

// Keeps the list's own order, which the tests expect to be newest first.
std::vector<Color32> recent() {
  std::vector<Color32> out;
  for (engine::Color c : RecentColors::Kept().Colors()) out.push_back(engine::toColor32(c));
  return out;
}

class PickerColoursTest : public EditorTest {
 protected:
  // Looked up anew on each call, so no reference to the panel is kept across a scene load.
  Program::UI::ColorPickerPanel& picker() {
    return *runtime.scene()->componentsOfType<Program::UI::ColorPickerPanel>().at(0);
  }
  void typeHex(const std::string& text) {
    click("PickerHex");
    // The longest text these tests leave in the field has nine characters, so twelve Backspaces
    // empty it whether or not the click selected the text.
    for (int i = 0; i < 12; ++i) input().queueKeyDown({engine::Key::Backspace});
    frames(1);
    input().queueText(text);
    frames(1);
    input().queueKeyDown({engine::Key::Enter});
    frames(1);
  }
  std::string hexShown() { return picker().hexField->text(); }
  // The line under the field, empty while hidden.
  std::string refusal() {
    engine::GameObject& line = app::findObject(runtime, "PickerHexRefusal");
    if (!line.activeInHierarchy()) return "";
    return app::findObject(runtime, "PickerHexRefusalText").getComponent<engine::ui::Text>()->text;
  }
  // hexFieldColor is the face's unmarked colour, so a difference of any kind counts as the mark.
  bool hexMarked() { return !(picker().hexFieldFace->color == picker().hexFieldColor); }
  void paintWith(Color32 color,
                 Program::Editor::Instrument tool = Program::Editor::Instrument::Paint) {
    // The colour goes into the current slot before the stroke, because the stroke takes its colour
    // from there.
    PalitraPanel::ColorList()->SetColor(PalitraPanel::ColorList()->Current(),
                                        engine::toColor(color));
    using I = Program::Editor::Instrument;
    auto& tools = *PalitraPanel::Instrument();
    if (tool == I::Paint) tools.TakePaint();
    if (tool == I::FillColor) tools.TakeFillColor();
    if (tool == I::Erase) tools.TakeErase();
    if (tool == I::TakeColor) tools.TakeColor();
    stroke({onFace("head", Face::Front, 0.3f, 0.3f)});
  }
};

TEST_F(PickerColoursTest, TheHexFieldShowsTheColourAndTakesATypedOneOrMarksABadEntry) {
  PalitraPanel::ColorList()->SetColor(0, engine::toColor(Color32{1, 2, 3, 255}));
  click("OpenPicker");
  EXPECT_EQ(hexShown(), "#010203");
  // The short form doubles each digit: f gives FF (255), 8 gives 88 (136), 0 gives 00, and the
  // alpha left out becomes 255.
  typeHex("#f80");
  EXPECT_EQ(slot(), (Color32{255, 136, 0, 255}));
  EXPECT_EQ(hexShown(), "#FF8800");
  EXPECT_FALSE(hexMarked());
  // The leading # may be left out; the fourth pair is the alpha, 0x80 or 128.
  typeHex("12345680");
  EXPECT_EQ(slot(), (Color32{0x12, 0x34, 0x56, 0x80}));
  EXPECT_FLOAT_EQ(picker().alphaSlider->value(), 0x80 / 255.0f);  // the sliders follow
  // Five digits fit none of the three forms, and the other two entries hold letters that are not
  // hex digits. A refused entry stays in the field, while the slot keeps the last good colour.
  for (const char* bad : {"#12345", "blue", "#ggg"}) {
    typeHex(bad);
    EXPECT_EQ(slot(), (Color32{0x12, 0x34, 0x56, 0x80})) << bad;
    EXPECT_TRUE(hexMarked()) << bad;
    EXPECT_EQ(hexShown(), bad);
  }
  EXPECT_EQ(refusal(), "Это не цвет: введите #RGB, #RRGGBB или #RRGGBBAA");
  // A change from elsewhere shows at once, and the mark and the line go.
  picker().slider->setValue(0);
  EXPECT_FALSE(hexMarked());
  EXPECT_EQ(refusal(), "");
  EXPECT_EQ(hexShown(), Program::UI::HexOf(PalitraPanel::ColorList()->GetCurrentColor()));
  EXPECT_EQ(hexShown().size(), 9u);  // still not opaque: #RRGGBBAA
}

// The field selects its text as it gets focus, so that a pasted colour replaces it; a paste
// longer than #RRGGBBAA is refused whole with a line that says why, in the language chosen.
TEST_F(PickerColoursTest, TheHexFieldTakesAPasteAsLongAsAColourWithAlphaAndRefusesALongerOne) {
  PalitraPanel::ColorList()->SetColor(0, engine::toColor(Color32{1, 2, 3, 255}));
  click("OpenPicker");
  click("PickerHex");
  EXPECT_TRUE(picker().hexField->isAllSelected());
  runtime.clipboard().setText("#11223344");
  input().queueKeyDown({engine::Key::V, true});
  input().queueKeyDown({engine::Key::Enter});
  frames(1);
  EXPECT_EQ(slot(), (Color32{0x11, 0x22, 0x33, 0x44}));

  click("PickerHex");
  // Eleven characters, two more than the nine of #RRGGBBAA.
  runtime.clipboard().setText("#1122334455");
  input().queueKeyDown({engine::Key::V, true});
  // No Enter is sent: the paste itself brings up the refusal.
  frames(1);
  EXPECT_EQ(hexShown(), "#11223344") << "refused whole, never cut to #RRGGBBAA";
  EXPECT_EQ(refusal(), "Слишком длинно: цвет пишется как #RGB, #RRGGBB или #RRGGBBAA");
  // The language changes while the line is on screen, so the line must be translated in place,
  // without a new entry.
  Program::UI::ControllerLaguage::StartIn("en_GB.UTF-8");
  frames(1);
  EXPECT_EQ(refusal(), "Too long: a colour is #RGB, #RRGGBB or #RRGGBBAA");
  input().queueKeyDown({engine::Key::A, true});
  input().queueText("#abc");
  input().queueKeyDown({engine::Key::Enter});
  frames(1);
  EXPECT_EQ(slot(), (Color32{0xAA, 0xBB, 0xCC, 255})) << "Ctrl+A, and the typed text replaces all";
  EXPECT_EQ(refusal(), "");
}

TEST_F(PickerColoursTest, TheAlphaSliderSetsTheSlotsAlphaAndTheFieldKeepsIt) {
  PalitraPanel::ColorList()->SetColor(0, engine::toColor(Color32{200, 40, 40, 255}));
  click("OpenPicker");
  picker().alphaSlider->setValue(0.25f);
  // 0.25 of 255 is 63.75, which rounds to 64.
  EXPECT_EQ(slot(), (Color32{200, 40, 40, 64}));
  picker().slider->setValue(0.5f);  // another hue: the alpha stays
  EXPECT_EQ(slot().a, 64);
}

TEST_F(PickerColoursTest, PaintingRemembersTheLastEightDistinctColoursAndATapTakesOne) {
  const std::vector<Color32> colours{{10, 0, 0, 255}, {20, 0, 0, 255}, {30, 0, 0, 128},
                                     {40, 0, 0, 255}, {50, 0, 0, 255}, {60, 0, 0, 255},
                                     {70, 0, 0, 255}, {80, 0, 0, 255}, {90, 0, 0, 255}};
  for (std::size_t i = 0; i < 3; ++i) paintWith(colours[i]);
  // After three strokes the order is 2, 1, 0; using colour 0 again gives 0, 2, 1, with no
  // duplicate.
  paintWith(colours[0], Program::Editor::Instrument::FillColor);  // again: moves to the front
  paintWith({1, 1, 1, 255}, Program::Editor::Instrument::Erase);  // not painting with it
  EXPECT_EQ(recent(), (std::vector<Color32>{colours[0], colours[2], colours[1]}));
  // Six more colours make nine distinct ones, one over the limit, so the least recently used,
  // colours[1], drops out.
  for (std::size_t i = 3; i < colours.size(); ++i) paintWith(colours[i]);
  EXPECT_EQ(recent(), (std::vector<Color32>{colours[8], colours[7], colours[6], colours[5],
                                            colours[4], colours[3], colours[0], colours[2]}));

  PalitraPanel::ColorList()->Take(3);
  click("OpenPicker");
  // Entries count from zero, so this is the eighth and oldest: colours[2], where 30 is 1E and the
  // alpha 128 is 80.
  EXPECT_TRUE(app::findObject(runtime, "PickerRecent7").activeSelf());
  click("PickerRecent7");
  EXPECT_EQ(slot(), colours[2]);
  EXPECT_EQ(hexShown(), "#1E000080");
}

TEST_F(PickerColoursTest, TheRecentColoursAreKeptInTheOptionsAndAnOlderFileStillReads) {
  paintWith({10, 20, 30, 255});
  paintWith({40, 50, 60, 100});
  runtime.loadSceneNow(Program::kMainMenuScene);  // the editor ends: the options are written
  frames(1);
  auto stored = Program::Option::FilersOption::LoadFile();
  ASSERT_TRUE(stored && stored->Options);
  // The recent colours are the third value, after the volume and the language flag that the older
  // file below also holds.
  ASSERT_EQ(stored->Options->size(), 3u);
  // The colours lie flat, four floats each in the order r, g, b, a, newest first.
  EXPECT_EQ((*stored->Options)[2].floatArray(),
            (std::vector<float>{40 / 255.0f, 50 / 255.0f, 60 / 255.0f, 100 / 255.0f, 10 / 255.0f,
                                20 / 255.0f, 30 / 255.0f, 1}));
  // As a new run finds them: nothing in memory, the file as it is.
  runtime.loadSceneNow(Program::kPreviewScene);  // a scene that keeps no options
  frames(1);
  // Emptying the list in memory proves that the colours read next come from the file.
  RecentColors::Kept().Set({});
  runtime.loadSceneNow(Program::kEditorScene);
  frames(1);
  EXPECT_EQ(recent(), (std::vector<Color32>{{40, 50, 60, 100}, {10, 20, 30, 255}}));

  // A file of the list before the recent colours: its two values are taken, the rest stays.
  using Program::Option::Boxed;
  runtime.loadSceneNow(Program::kPreviewScene);  // a scene that keeps no options
  frames(1);
  engine::storage::writeFileReplacing(
      dataDir.path() / "options.opt",
      Program::Option::FilersOption::Encode({std::vector<Boxed>{Boxed(0.3f), Boxed(true)}}));
  runtime.loadSceneNow(Program::kEditorScene);
  frames(1);
  EXPECT_TRUE(Program::UI::ControllerLaguage::isActive());
  EXPECT_FLOAT_EQ(Program::Audio::VolumeAudio::Volume(), 0.3f);
  // The older file has no third value, so the two colours already in memory stay.
  EXPECT_EQ(recent().size(), 2u);
}

}  // namespace
