#include "palettes/color_picker_panel.h"
#include "palettes/hsv.h"
#include "palettes/palitra_panel.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using engine::Color;
using Program::UI::ColorPickerPanel;
using Program::UI::Hsv;
using Program::UI::PalitraPanel;

void expectColor(Color got, Color want, float tolerance = 1e-6f) {
  EXPECT_NEAR(got.r, want.r, tolerance);
  EXPECT_NEAR(got.g, want.g, tolerance);
  EXPECT_NEAR(got.b, want.b, tolerance);
}

TEST(Hsv, ConvertsBothWaysAsTheHexcone) {
  struct Case {
    Hsv hsv;
    Color rgb;
  };
  for (const Case& c :
       {Case{{0, 1, 1}, {1, 0, 0, 1}}, Case{{1, 1, 1}, {1, 0, 0, 1}},
        Case{{1.0f / 3, 1, 1}, {0, 1, 0, 1}}, Case{{2.0f / 3, 1, 0.5f}, {0, 0, 0.5f, 1}},
        Case{{0.5f, 0.5f, 1}, {0.5f, 1, 1, 1}}, Case{{0, 0, 0.25f}, {0.25f, 0.25f, 0.25f, 1}},
        Case{{0.3f, 1, 0}, {0, 0, 0, 1}}}) {
    expectColor(Program::UI::HsvToRgb(c.hsv), c.rgb, 1e-5f);
  }
  Hsv grey = Program::UI::RgbToHsv({0.4f, 0.4f, 0.4f, 1});
  EXPECT_EQ(grey.h, 0);
  EXPECT_EQ(grey.s, 0);
  Hsv magenta = Program::UI::RgbToHsv({1, 0, 0.5f, 1});  // red dominant, hue just below 1
  EXPECT_NEAR(magenta.h, 1 - 0.5f / 6, 1e-6f);
  Hsv blue = Program::UI::RgbToHsv({0, 0, 1, 1});
  EXPECT_NEAR(blue.h, 2.0f / 3, 1e-6f);
}

class ColorPickerTest : public EditorTest {
 protected:
  ColorPickerPanel& picker() {
    return *runtime.scene()->componentsOfType<ColorPickerPanel>().front();
  }
  Color slot() { return PalitraPanel::ColorList()->GetCurrentColor(); }
  engine::Vec3 cursor() { return picker().joystic->transform().localPosition(); }
  engine::Vec2 field() { return picker().texturePicker->rectTransform()->rect().size; }
  // The screen point of a point of the field in its own units.
  engine::Vec2 onField(float x, float y) {
    engine::Vec3 p = picker().texturePicker->transform().transformPoint({x, y, 0});
    return {p.x, p.y};
  }
};

TEST_F(ColorPickerTest, OpensOnTheSlotsColourAndClosingChangesNothing) {
  PalitraPanel::ColorList()->EditColor({1, 0, 0, 1});
  click("OpenPicker");
  ASSERT_TRUE(picker().IsOpen());
  EXPECT_TRUE(app::findObject(runtime, "PickerBody").activeSelf());
  EXPECT_EQ(picker().slider->value(), 0);
  EXPECT_EQ(cursor().x, field().x);  // saturation 1: the right edge
  EXPECT_EQ(cursor().y, field().y);  // value 1: the top
  click("PickerBack");
  EXPECT_FALSE(picker().IsOpen());
  EXPECT_FALSE(app::findObject(runtime, "PickerBody").activeSelf());
  EXPECT_EQ(slot(), (Color{1, 0, 0, 1}));

  PalitraPanel::ColorList()->EditColor({0, 0, 0, 1});
  click("OpenPicker");
  EXPECT_EQ(cursor().x, 0);
  EXPECT_EQ(cursor().y, 0);
}

TEST_F(ColorPickerTest, ADragRecoloursTheSlotEveryFrameAndHoldsTheCursorOnTheBorder) {
  PalitraPanel::ColorList()->EditColor({1, 0, 0, 1});
  click("OpenPicker");
  engine::Texture before = textureNow("skin");
  input().queueTouchDown(0, onField(field().x / 2, field().y / 2));
  frames(1);
  // Half saturation, half value of red.
  expectColor(slot(), {0.5f, 0.25f, 0.25f, 1});
  input().queueTouchMove(0, onField(1000, 1000));  // far beyond the top-right corner
  frames(1);
  EXPECT_EQ(cursor().x, field().x);
  EXPECT_EQ(cursor().y, field().y);
  EXPECT_EQ(slot(), (Color{1, 0, 0, 1}));
  input().queueTouchUp(0);
  frames(2);
  // Nothing behind the picker was painted.
  EXPECT_EQ(changedTexels(before, *model("skin").GetTexture()), (std::set<std::pair<int, int>>{}));
  EXPECT_EQ(strokesRecorded(), 0);
}

TEST_F(ColorPickerTest, MovingTheHueSliderRecoloursAtOnce) {
  PalitraPanel::ColorList()->EditColor({1, 0, 0, 1});
  click("OpenPicker");
  picker().slider->setValue(1.0f / 3);  // green
  expectColor(slot(), {0, 1, 0, 1});
  EXPECT_EQ(slot().a, 1);
  // A press outside the field starts no drag.
  input().queueTouchDown(0, onField(-50, 100));
  frames(1);
  input().queueTouchMove(0, onField(100, 100));
  frames(1);
  input().queueTouchUp(0);
  frames(1);
  expectColor(slot(), {0, 1, 0, 1});
}

// The field's corners are the pure colours: full saturation and value the hue itself, no
// saturation white, no value black; the hex field says so in whole bytes.
TEST_F(ColorPickerTest, TheFieldsCornersGiveExactlyTheHueWhiteAndBlack) {
  PalitraPanel::ColorList()->EditColor({0.3f, 0.6f, 0.2f, 1});
  click("OpenPicker");
  picker().slider->setValue(0);  // red
  struct Corner {
    const char* where;
    float x, y;  // beyond the corner, as a fraction of the field
    Color color;
    const char* hex;
  };
  for (const Corner& c : {Corner{"top right", 3, 3, {1, 0, 0, 1}, "#FF0000"},
                          Corner{"top left", -3, 3, {1, 1, 1, 1}, "#FFFFFF"},
                          Corner{"bottom left", -3, -3, {0, 0, 0, 1}, "#000000"},
                          Corner{"bottom right", 3, -3, {0, 0, 0, 1}, "#000000"}}) {
    SCOPED_TRACE(c.where);
    input().queueTouchDown(0, onField(field().x / 2, field().y / 2));
    frames(1);
    input().queueTouchMove(0, onField(c.x * field().x, c.y * field().y));
    frames(1);
    input().queueTouchUp(0);
    frames(1);
    EXPECT_EQ(slot(), c.color);
    EXPECT_EQ(picker().hexField->text(), c.hex);
  }
}

}  // namespace

namespace {

// The picker shows the slot's colour as it was and as it is, and a slot tapped while it is open
// becomes the one it edits: the slider, the cursor and both swatches take that slot's colour, and
// the next slider change writes into it, not into the first.
TEST_F(ColorPickerTest, ShowsBeforeAndNowAndFollowsANewlySelectedSlot) {
  auto& slots = *PalitraPanel::ColorList();
  slots.SetColor(0, {1, 0, 0, 1});
  slots.SetColor(1, {0, 0, 1, 1});  // blue: hue 2/3, full saturation and value
  click("Slot0");
  click("OpenPicker");
  expectColor(picker().before->color, {1, 0, 0, 1});
  expectColor(picker().now->color, {1, 0, 0, 1});
  picker().slider->setValue(1.0f / 3);  // green under the cursor at the top-right
  expectColor(picker().before->color, {1, 0, 0, 1});
  expectColor(picker().now->color, {0, 1, 0, 1});

  click("Slot1");
  ASSERT_TRUE(picker().IsOpen());
  EXPECT_NEAR(picker().slider->value(), 2.0f / 3, 1e-6f);
  EXPECT_EQ(cursor().x, field().x);
  EXPECT_EQ(cursor().y, field().y);
  expectColor(picker().before->color, {0, 0, 1, 1});
  expectColor(picker().now->color, {0, 0, 1, 1});
  picker().slider->setValue(0);  // red, now into the second slot
  expectColor(slots.GetColor(1), {1, 0, 0, 1});
  expectColor(slots.GetColor(0), {0, 1, 0, 1});
}

}  // namespace
