#include "editor/uv.h"
#include "editor/uv_mode.h"
#include "palettes/palitra_panel.h"
#include "program/program_ui.h"
#include "tests/behaviour/editor_fixture.h"
#include "ui/body_panel.h"

namespace {

using engine::Color32;
using engine::Vec2;
using Program::Editor::UVMode;
using Program::UI::BodyPanel;
using Program::UI::PalitraPanel;

class UVViewTest : public EditorTest {
 protected:
  Program::Editor::UVSkin& skinView() {
    return static_cast<Program::Editor::UVSkin&>(*model("skin").GetUv());
  }
  // The screen point of a point of a picture in its own units (origin at its lower-left corner).
  Vec2 onPicture(const engine::ui::Image& picture, float x, float y) {
    engine::Vec3 p = picture.transform().transformPoint({x, y, 0});
    return {p.x, p.y};
  }
  Vec2 answerAt(Vec2 screen) {
    input().queueTouchDown(5, screen);
    frames(1);
    Vec2 answer = UVMode::GetMousePostion();
    input().queueTouchUp(5);
    frames(2);
    return answer;
  }
};

TEST_F(UVViewTest, AnswersTheTexelUnderTheTouchAndTheOutsideMarkAtTheEdges) {
  EXPECT_EQ(UVMode::GetMousePostion(), (Vec2{-1, -1}));  // nothing opened yet
  click("UVButton");
  ASSERT_TRUE(BodyPanel::UVEditor()->IsActive());
  // A 64 x 64 texture on a picture 512 units wide and high, from its lower-left corner.
  engine::ui::Image& picture = *skinView().image;
  picture.rectTransform()->anchorMax = picture.rectTransform()->anchorMin;
  picture.rectTransform()->sizeDelta = {512, 512};
  frames(1);
  struct Case {
    Vec2 local;
    Vec2 texel;
  };
  for (const Case& c :
       {Case{{300.5f, 10}, {37, 1}}, Case{{0.5f, 200}, {0, 25}}, Case{{0, 0}, {0, 0}},
        Case{{200, 0.5f}, {25, 0}}, Case{{-0.5f, 200}, {-1, -1}}, Case{{200, -0.5f}, {-1, -1}},
        Case{{511.9f, 511.9f}, {63, 63}}, Case{{512, 100}, {-1, -1}}}) {
    EXPECT_EQ(answerAt(onPicture(picture, c.local.x, c.local.y)), c.texel)
        << "at (" << c.local.x << ", " << c.local.y << ")";
  }
}

TEST_F(UVViewTest, EveryToolActsOnTheTouchedTexelAndThePictureIsLive) {
  click("UVButton");
  engine::ui::Image& picture = *skinView().image;
  EXPECT_EQ(picture.sprite.texture, model("skin").GetTexture());  // the live texture, no copy
  float side = picture.rectTransform()->rect().size.x;
  Vec2 texel10_20 = onPicture(picture, (10.5f / 64) * side, (20.5f / 64) * side);

  PalitraPanel::ColorList()->EditColor({0, 1, 0, 1});
  input().queueTouchDown(0, texel10_20);
  frames(1);
  input().queueTouchUp(0);
  frames(2);
  EXPECT_EQ(pixel("skin", 10, 20), (Color32{0, 255, 0, 255}));
  EXPECT_EQ(strokesRecorded(), 1);

  PalitraPanel::Instrument()->TakeErase();
  input().queueTouchDown(0, texel10_20);
  frames(1);
  input().queueTouchUp(0);
  frames(2);
  EXPECT_EQ(pixel("skin", 10, 20), (Color32{255, 255, 255, 0}));

  // A touch beside the picture paints nothing, here or on the model behind the view.
  engine::Texture before(1, 1);
  before.copyFrom(*model("skin").GetTexture());
  PalitraPanel::Instrument()->TakePaint();
  input().queueTouchDown(0, onPicture(picture, -30, side / 2));
  frames(1);
  input().queueTouchUp(0);
  frames(2);
  EXPECT_EQ(std::vector<std::uint8_t>(before.pixels().begin(), before.pixels().end()),
            std::vector<std::uint8_t>(model("skin").GetTexture()->pixels().begin(),
                                      model("skin").GetTexture()->pixels().end()));

  click("SkinUVClose");
  EXPECT_FALSE(BodyPanel::UVEditor()->IsActive());
}

TEST_F(UVViewTest, EveryCopyOfTheBlocksPictureTakesTouchesAndAnotherPanelKeepsTheModeOff) {
  click("EditBlock");
  click("UVButton");
  auto& view = static_cast<Program::Editor::UVBlock&>(*model("block").GetUv());
  float side = view.baseImage->rectTransform()->rect().size.x;
  EXPECT_EQ(answerAt(onPicture(*view.baseImage, side / 2 + 1, side / 2 + 1)), (Vec2{8, 8}));
  ASSERT_EQ(view.copyImages.size(), 5u);
  for (engine::ui::Image* copy : view.copyImages) {
    EXPECT_EQ(answerAt(onPicture(*copy, side / 2 + 1, side / 2 + 1)), (Vec2{8, 8}))
        << copy->gameObject().name();
    EXPECT_EQ(answerAt(onPicture(*copy, 1.5f, side - 0.5f)), (Vec2{0, 15}))
        << copy->gameObject().name();
  }
  click("BlockUVClose");

  click("OpenPicker");
  UVMode::Open();  // the picker is open: the view is refused
  EXPECT_FALSE(BodyPanel::UVEditor()->IsActive());
  EXPECT_FALSE(view.IsOpen());
}

// The mode is on exactly while a view is open, however the view was opened or shut, and tells its
// listeners each time it goes on or off.
TEST_F(UVViewTest, TheModeIsOnWhileAViewIsOpenAndSaysWhenItGoesOnOrOff) {
  Program::Editor::UVPanel& mode = *BodyPanel::UVEditor();
  int told = 0;
  mode.EditUV.add([&] { ++told; });
  click("UVButton");
  EXPECT_TRUE(mode.IsActive());
  EXPECT_EQ(told, 1);
  UVMode::Open();  // again: the view shuts and opens with a fresh picture
  EXPECT_TRUE(mode.IsActive());
  EXPECT_TRUE(skinView().IsOpen());
  EXPECT_EQ(told, 3);
  click("SkinUVClose");
  EXPECT_FALSE(mode.IsActive());
  EXPECT_EQ(told, 4);
  UVMode::Close();  // nothing open: nothing to say
  EXPECT_EQ(told, 4);

  // Admitted straight through the editor's root, as a panel of its own: the tools paint through it.
  auto& admission = *app::findObject(runtime, "Canvas").getComponent<Program::UI::ProgramUI>();
  admission.OpenCenterPanel(skinView());
  EXPECT_TRUE(mode.IsActive());
  engine::ui::Image& picture = *skinView().image;
  float side = picture.rectTransform()->rect().size.x;
  PalitraPanel::ColorList()->EditColor({0, 0, 1, 1});
  stroke({onPicture(picture, (3.5f / 64) * side, (60.5f / 64) * side)});
  EXPECT_EQ(pixel("skin", 3, 60), (Color32{0, 0, 255, 255}));
  skinView().ClosePanel();
  EXPECT_FALSE(mode.IsActive());
  EXPECT_EQ(told, 6);
}

}  // namespace

namespace {

// The picker and the palettes open from the tool column while the flat view is open: in its
// place, and closing them shows the view again as it was, zoom included.
TEST_F(UVViewTest, ThePickerAndThePalettesOpenInTheFlatViewsPlaceAndGiveItBack) {
  click("UVButton");
  skinView().zoom->ZoomSteps(2);
  float zoomed = skinView().zoom->Zoom();
  for (auto [open, back] : {std::pair{"OpenPicker", "PickerBack"}, {"OpenPalitras", "PaletteBack"}}) {
    click(open);
    EXPECT_FALSE(skinView().IsOpen()) << open;
    EXPECT_FALSE(BodyPanel::UVEditor()->IsActive()) << open << ": the tools paint on the model";
    click(back);
    EXPECT_TRUE(skinView().IsOpen()) << back;
    EXPECT_TRUE(BodyPanel::UVEditor()->IsActive()) << back;
    EXPECT_FLOAT_EQ(skinView().zoom->Zoom(), zoomed) << back;
  }
  click("SkinUVClose");
  click("OpenPicker");
  click("PickerBack");
  EXPECT_FALSE(skinView().IsOpen()) << "a view closed before stays closed";
}

}  // namespace
