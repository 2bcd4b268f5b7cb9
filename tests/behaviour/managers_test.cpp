/*
 * Drives the editor scene through the fixture: clicks, strokes and frames go in, and the checks
 * read back the panels' holders, the models' pixels and which objects are active. The holders are
 * reached through static accessors, so a test can note one, disturb the scene and ask whether the
 * same one still answers. Where the scene has to change itself, frames must run before the check.
 * The palette equality test needs no scene and works on plain values.
 */
#include "editor/edit_model.h"
#include "palettes/palitra.h"
#include "palettes/palitra_panel.h"
#include "preview/program_start.h"
#include "program/menu_panel.h"
#include "tests/behaviour/editor_fixture.h"
#include "ui/body_panel.h"
#include "program/center_panel.h"

namespace {

using Program::UI::MenuPanel;
using Program::UI::PalitraPanel;

// Both pointers are noted before the extras exist, so a later manager taking over the registration
// would show as a changed address. The frame comes before the lookups to give the removal time to
// happen. Looking up by name proves that the whole object goes, not just the component on it.
TEST_F(EditorTest, ASecondManagerDestroysItsOwnObjectAndTheFirstStaysRegistered) {
  MenuPanel* menu = MenuPanel::Singleton();
  auto* history = PalitraPanel::History();
  engine::Scene& scene = *runtime.scene();
  scene.createObject("second menu").addComponent<MenuPanel>();
  scene.createObject("second tool panel").addComponent<PalitraPanel>();
  scene.createObject("second body panel").addComponent<Program::UI::BodyPanel>();
  frames(1);
  EXPECT_EQ(MenuPanel::Singleton(), menu);
  EXPECT_EQ(PalitraPanel::History(), history);  // its holders were not replaced
  EXPECT_EQ(scene.find("second menu"), nullptr);
  EXPECT_EQ(scene.find("second tool panel"), nullptr);
  EXPECT_EQ(scene.find("second body panel"), nullptr);
}

TEST_F(EditorTest, ANewVisitToTheEditorMakesNewHoldersAndKeepsTheSlotsOfTheRun) {
  auto* history = PalitraPanel::History();
  click("Slot3");
  PalitraPanel::ColorList()->EditColor({0, 1, 0, 1});
  // The eraser is taken so that the reload has a tool to forget: slot colours and selection
  // survive it, while the tool comes back as Paint.
  PalitraPanel::Instrument()->TakeErase();
  runtime.loadScene(scenes::kEditorScene);
  frames(2);
  // Only the address is compared here; the old holder belonged to the earlier visit and must not
  // be read any more.
  EXPECT_NE(PalitraPanel::History(), history);
  // The slots as the user left them, not the first palette again: the brush paints green.
  EXPECT_EQ(PalitraPanel::ColorList()->Current(), 3);
  EXPECT_EQ(engine::toColor32(PalitraPanel::ColorList()->GetCurrentColor()),
            (engine::Color32{0, 255, 0, 255}));
  EXPECT_EQ(PalitraPanel::Instrument()->InstrumentTake(), Program::Editor::Instrument::Paint);
  // Directly after start: the brush shown on, the others off.
  for (auto [name, on] : {std::pair{"PaintOn", true},
                          {"PaintOff", false},
                          {"TakeColorOn", false},
                          {"TakeColorOff", true},
                          {"FillColorOn", false},
                          {"EraseOff", true}}) {
    EXPECT_EQ(app::findObject(runtime, name).activeSelf(), on) << name;
  }
}

TEST_F(EditorTest, ToolButtonsSelectAndTheImagesFollow) {
  click("TakeColor");
  EXPECT_EQ(PalitraPanel::Instrument()->InstrumentTake(), Program::Editor::Instrument::TakeColor);
  EXPECT_TRUE(app::findObject(runtime, "TakeColorOn").activeSelf());
  EXPECT_FALSE(app::findObject(runtime, "PaintOn").activeSelf());
  click("Paint");
  EXPECT_TRUE(app::findObject(runtime, "PaintOn").activeSelf());
  EXPECT_TRUE(app::findObject(runtime, "TakeColorOff").activeSelf());
}

TEST_F(EditorTest, TheMarkerFollowsTheSelectedSlot) {
  click("Slot4");
  engine::GameObject& marker = app::findObject(runtime, "SlotMarker");
  engine::GameObject& slot = app::findObject(runtime, "Slot4");
  // The marker follows by becoming a child of the slot, which is already true right after the
  // click; its place on screen is compared only after another frame.
  EXPECT_EQ(marker.transform().parent(), &slot.transform());
  frames(1);  // a layout later it still sits centred on the slot
  engine::Vec2 a = marker.getComponent<engine::ui::RectTransform>()->screenRect().center();
  engine::Vec2 b = slot.getComponent<engine::ui::RectTransform>()->screenRect().center();
  EXPECT_NEAR(a.x, b.x, 1e-3f);
  EXPECT_NEAR(a.y, b.y, 1e-3f);
}

TEST_F(EditorTest, MenuButtonsRaiseTheirEventsAndOnlyOneCentrePanelOpens) {
  int saves = 0;
  // The handler holds a reference to the local counter, so the counter has to outlive every click
  // that can raise the event.
  MenuPanel::Singleton()->SaveFile.add([&saves] { ++saves; });
  click("SaveFile");
  EXPECT_EQ(saves, 1);
  EXPECT_TRUE(app::findObject(runtime, "SavePanelBody").activeSelf());
  click("LoadFile");  // refused while the save panel is open
  EXPECT_FALSE(app::findObject(runtime, "LoadPanelBody").activeSelf());
  // The save panel has to be closed first; the same click on LoadFile that was just refused then
  // opens its panel.
  click("SaveBack");
  click("LoadFile");
  EXPECT_TRUE(app::findObject(runtime, "LoadPanelBody").activeSelf());
  click("LoadBack");
  click("EditItem");
  click("EditItem");  // picking the current model again runs the switch again
  EXPECT_EQ(Program::Editor::EditModel::Singleton()->CurrentModel(), &model("item"));
  EXPECT_FALSE(app::findObject(runtime, "SkinModel").activeSelf());
}

// While the UV view or the picker is open the tool column, the slots and undo and redo stay in
// reach; the menu bar and the model behind the veil do not react.
TEST_F(EditorTest, WithTheUVViewOrThePickerOpenTheToolsSlotsAndUndoStayInReach) {
  for (const char* opener : {"UVButton", "OpenPicker"}) {
    SCOPED_TRACE(opener);
    // Each pass sets brush and colour itself, because the pass before ends with the eyedropper
    // taken. Red goes into slot 0, which paints only while that slot is the selected one.
    PalitraPanel::Instrument()->TakePaint();
    PalitraPanel::ColorList()->SetColor(0, {1, 0, 0, 1});
    stroke({onFace("head", scenes::Face::Front, 0.05f, 0.05f)});  // the record undo goes back to
    stroke({onFace("headD", scenes::Face::Front, 0.55f, 0.55f)});  // file pixel (12, 12)
    ASSERT_EQ(pixel("skin", 12, 51), (engine::Color32{255, 0, 0, 255}));

    click(opener);
    ASSERT_TRUE(app::findObject(runtime, "Veil").activeSelf());
    click("TakeColor");
    EXPECT_EQ(PalitraPanel::Instrument()->InstrumentTake(), Program::Editor::Instrument::TakeColor);
    click("Slot3");
    EXPECT_EQ(PalitraPanel::ColorList()->Current(), 3);
    // Two strokes were recorded, so one step back removes the second and leaves the picture after
    // the first, in which this pixel still has its default colour.
    click("BackHistory");
    EXPECT_EQ(pixel("skin", 12, 51), model("skin").defaultTexture->getPixel32(12, 51))
        << "undo took back the stroke";
    click("EditItem");
    EXPECT_EQ(Program::Editor::EditModel::Singleton()->CurrentModel(), &model("skin"));

    // Close whichever is open the way the user does, and start afresh.
    for (auto* panel : runtime.scene()->componentsOfType<Program::UI::CenterPanel>()) {
      // The opener is a C string, so it is wrapped in std::string to compare the text and not the
      // address.
      if (panel->IsOpen()) click(std::string(opener) == "UVButton" ? "SkinUVClose" : "PickerBack");
    }
    EXPECT_FALSE(app::findObject(runtime, "Veil").activeSelf());
    click("Slot0");
    // Loading the default picture also empties the skin's history, so the second pass does not
    // inherit strokes or undo steps from the first. Slot 0 is selected just before for the same
    // reason: this pass left slot 3 current.
    model("skin").LoadTexture(*model("skin").defaultTexture);
  }
}

TEST_F(EditorTest, TheFirstEntryIntoTheEditorKeepsTheFreshSkin) {
  EXPECT_EQ(logCount(model("skin").describe()), 0);
  EXPECT_EQ(pixel("skin", 8, 52), model("skin").defaultTexture->getPixel32(8, 52));
}

TEST(Palitra, EqualityIsExactAndCountsColoursByAlpha) {
  Palitra a{{1, 0}, {0, 1}, {0, 0}, {1, 1}};
  Palitra sameColours = a;
  Palitra otherAlpha = a;
  otherAlpha.A[1] = 0.5f;
  Palitra shorter{{1}, {0}, {0}, {1}};
  Palitra withNan = a;
  withNan.R[0] = std::numeric_limits<float>::quiet_NaN();
  EXPECT_TRUE(a == sameColours);
  EXPECT_FALSE(a != sameColours);
  EXPECT_TRUE(a != otherAlpha);
  EXPECT_TRUE(a != shorter);
  // NaN differs from itself, so even one object compared with itself is unequal. A shortcut in the
  // comparison for equal addresses, or a comparison of raw bytes, would break this.
  EXPECT_TRUE(withNan != withNan);
  EXPECT_TRUE(Palitra{} == Palitra{});
  ProjectPalitra project;
  project.SetPalitra(a);
  EXPECT_TRUE(project.GetPalitra() == a);
}

TEST_F(EditorTest, APaletteColoursTheFirstSlotsAndKeepsTheSelection) {
  auto* slots = PalitraPanel::ColorList();
  click("Slot2");
  // A copy taken before the palette is applied; two colours go into ten slots, so the last slot
  // must still equal it.
  engine::Color last = slots->Colors().back();
  ProjectPalitra two;
  two.Colors = {{1, 0, 0, 1}, {0, 0, 1, 0.5f}};
  slots->SetColors(two.Colors);
  EXPECT_EQ(slots->GetColor(1), (engine::Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(slots->Colors().back(), last);
  EXPECT_EQ(slots->Current(), 2);
  // One colour a slot comes back, and the picker's and eyedropper's writes are opaque.
  EXPECT_EQ(ProjectPalitra{slots->Colors()}.GetPalitra().A.size(), 10u);
  // Slot 2 is still selected, so the edit lands there and leaves the palette's slots 0 and 1
  // alone. The alpha of 0 passed in comes back as 1, whereas SetColors kept the 0.5 of slot 1.
  slots->EditColor({0.2f, 0.4f, 0.6f, 0});
  EXPECT_EQ(slots->GetCurrentColor(), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
  // The swatches show what the slots hold.
  auto swatch = [this](int slot) {
    auto* found = runtime.scene()->find("Slot" + std::to_string(slot));
    return found->getComponent<engine::ui::Image>()->color;
  };
  EXPECT_EQ(swatch(1), (engine::Color{0, 0, 1, 0.5f}));
  EXPECT_EQ(swatch(2), (engine::Color{0.2f, 0.4f, 0.6f, 1}));
}

}  // namespace
