/*
 * Tests the colour slots through their notices as well as their state. The fixture's listeners
 * append to one string, so a check of that string covers which notices came, how many and in what
 * order. A table of steps covers ordinary use; the other tests cover slots out of range and having
 * no slots.
 */
#include "program/color_palitra.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace {

using engine::Color;
using Program::UI::ColorPalitra;

constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kRed{1, 0, 0, 1};
// Half transparent, to show where a colour's alpha is kept and where it is made opaque.
constexpr Color kGlass{0, 0, 1, 0.5f};

// The colour slots with a listener that writes down every notice: "c2" when slot 2's colour
// changed, "t" when the selection changed.
class ColorSlotsTest : public testing::Test {
 protected:
  ColorSlotsTest() {
    slots.EditSlotColor.add([this](int slot) { trace += "c" + std::to_string(slot); });
    slots.TakeItem.add([this] { trace += "t"; });
  }
  ColorPalitra slots;
  std::string trace;
};

TEST_F(ColorSlotsTest, EachChangeTellsItsOwnNoticeAndOnlyIt) {
  struct Step {
    const char* what;
    std::function<void(ColorPalitra&)> act;
    std::string notices;
    std::vector<Color> colors;
    int current;
  };
  // The steps run in order on the same slots, each starting from what the one before left, so
  // moving or dropping one changes what the later ones must expect.
  const std::vector<Step> steps{
      {"three new slots, the first selected",
       [](ColorPalitra& s) { s.SetSlots(3); },
       "c0c1c2t",
       {kBlack, kBlack, kBlack},
       0},
      {"no slots at all changes nothing",
       [](ColorPalitra& s) { s.SetSlots(0); },
       "",
       {kBlack, kBlack, kBlack},
       0},
      {"one slot's colour, translucent as given",
       [](ColorPalitra& s) { s.SetColor(1, kGlass); },
       "c1",
       {kBlack, kGlass, kBlack},
       0},
      {"another slot selected",
       [](ColorPalitra& s) { s.Take(2); },
       "t",
       {kBlack, kGlass, kBlack},
       2},
      {"the selected slot edited, made opaque",
       [](ColorPalitra& s) {
         // Given with alpha 0 and expected back with 1, unlike SetColor above, which keeps the 0.5
         // of its colour.
         s.EditColor({0.2f, 0.4f, 0.6f, 0});
       },
       "c2",
       {kBlack, kGlass, {0.2f, 0.4f, 0.6f, 1}},
       2},
      {"a shorter list colours the first slots only",
       [](ColorPalitra& s) {
         // Two colours for three slots: the third keeps its colour and sends no notice.
         s.SetColors({kRed, kRed});
       },
       "c0c1",
       {kRed, kRed, {0.2f, 0.4f, 0.6f, 1}},
       2},
      {"a longer list stops at the last slot",
       [](ColorPalitra& s) {
         // The fourth colour has no slot, so no red appears and no c3 is sent.
         s.SetColors({kGlass, kGlass, kGlass, kRed});
       },
       "c0c1c2",
       {kGlass, kGlass, kGlass},
       2},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    // Forgets the notices of the step before, so that only this step's are compared.
    trace.clear();
    step.act(slots);
    EXPECT_EQ(trace, step.notices);
    EXPECT_EQ(slots.Colors(), step.colors);
    EXPECT_EQ(slots.Current(), step.current);
    EXPECT_EQ(slots.GetCurrentColor(), step.colors[static_cast<std::size_t>(step.current)]);
  }
}

TEST_F(ColorSlotsTest, ASlotOutOfRangeIsAProgrammersErrorAndChangesNothing) {
  slots.SetSlots(2);
  trace.clear();
  // In a debug build the call dies in a child process, which leaves these slots untouched. With
  // NDEBUG it runs right here, so the checks below then show that a bad index is ignored.
  EXPECT_DEBUG_DEATH(slots.Take(2), "out of range");
  EXPECT_DEBUG_DEATH(slots.SetColor(-1, kRed), "out of range");
  EXPECT_EQ(trace, "");
  EXPECT_EQ(slots.Current(), 0);
  EXPECT_EQ(slots.Colors(), (std::vector<Color>{kBlack, kBlack}));
}

TEST_F(ColorSlotsTest, WithoutSlotsTheEyedropperAndPickerWriteNothing) {
  // SetSlots has not been called, so there is no selected slot to write to.
  slots.EditColor(kRed);
  EXPECT_EQ(trace, "");
  EXPECT_TRUE(slots.Colors().empty());
}

}  // namespace
