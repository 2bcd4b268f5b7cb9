#include <string>
#include <vector>

#include "palettes/palitra_panel.h"
#include "scenes/widgets.h"
#include "tests/behaviour/editor_fixture.h"
#include "ui/body_panel.h"

namespace {

const std::vector<std::string> kLower{"headD", "bodyD", "lhandD", "rhandD", "lfutD", "rfutD"};
const std::vector<std::string> kUpper{"head", "body", "lhand", "rhand", "lfut", "rfut"};

class BodyPartsTest : public EditorTest {
 protected:
  // The part objects that are switched on, in a fixed order.
  std::vector<std::string> shownParts() {
    std::vector<std::string> out;
    for (const auto& list : {kLower, kUpper}) {
      for (const std::string& name : list) {
        if (app::findObject(runtime, name).activeSelf()) out.push_back(name);
      }
    }
    return out;
  }
  bool markerShown(const std::string& button) {
    return app::findObject(runtime, button + "Hidden").activeSelf();
  }
};

TEST_F(BodyPartsTest, ThePanelHidesPartsAndTheOuterLayer) {
  std::vector<std::string> all = kLower;
  all.insert(all.end(), kUpper.begin(), kUpper.end());
  EXPECT_EQ(shownParts(), all);
  EXPECT_FALSE(markerShown("HeadButton"));

  click("HeadButton");
  std::vector<std::string> noHead;
  for (const auto& name : all) {
    if (name != "head" && name != "headD") noHead.push_back(name);
  }
  EXPECT_EQ(shownParts(), noHead);
  EXPECT_TRUE(markerShown("HeadButton"));

  EXPECT_FALSE(markerShown("LayerButton"));
  click("LayerButton");
  EXPECT_EQ(shownParts(),
            (std::vector<std::string>{"bodyD", "lhandD", "rhandD", "lfutD", "rfutD"}));
  EXPECT_TRUE(markerShown("LayerButton"));
  click("HeadButton");  // shown again, but only its lower layer while the outer layer is off
  EXPECT_EQ(shownParts(), kLower);
  EXPECT_FALSE(markerShown("HeadButton"));
  click("LayerButton");
  EXPECT_EQ(shownParts(), all);
  EXPECT_FALSE(markerShown("LayerButton"));
}

// While the item or the block is current the skin's own buttons go dim and take no taps, and the
// menu marks the current model; a switch the holder takes meanwhile applies when the skin returns.
TEST_F(BodyPartsTest, TheEditorComesBackWithThePartsAndTheLayerTheUserLeft) {
  click("HeadButton");
  click("LayerButton");
  runtime.loadScene(scenes::kEditorScene);  // back from the preview or the main menu
  frames(2);
  EXPECT_EQ(shownParts(), (std::vector<std::string>{"bodyD", "lhandD", "rhandD", "lfutD", "rfutD"}));
  EXPECT_TRUE(markerShown("HeadButton"));
  EXPECT_TRUE(markerShown("LayerButton"));
  EXPECT_FALSE(markerShown("BodyButton"));
}

TEST_F(BodyPartsTest, TheSkinsButtonsRestWhileAnotherModelIsCurrent) {
  auto marked = [&](const char* button) {
    return app::findObject(runtime, button).getComponent<engine::ui::Image>()->color ==
           scenes::style::kButtonOn;
  };
  EXPECT_TRUE(marked("EditPlayer"));
  EXPECT_FALSE(app::findObject(runtime, "RFutButtonDim").activeSelf());
  click("EditBlock");
  EXPECT_TRUE(marked("EditBlock"));
  EXPECT_FALSE(marked("EditPlayer"));
  EXPECT_FALSE(marked("EditItem"));
  for (const char* button : {"RFutButton", "LayerButton"}) {
    EXPECT_TRUE(app::findObject(runtime, std::string(button) + "Dim").activeSelf()) << button;
    click(button);
  }
  EXPECT_TRUE(Program::UI::BodyPanel::Parts()->IsRFut());
  EXPECT_FALSE(Program::UI::BodyPanel::LayerDown()->Enable());
  EXPECT_FALSE(markerShown("RFutButton"));

  Program::UI::BodyPanel::Parts()->SetIsRFut(false);
  EXPECT_TRUE(app::findObject(runtime, "rfut").activeSelf());  // the hidden skin ignored it
  click("EditPlayer");
  EXPECT_TRUE(marked("EditPlayer"));
  EXPECT_FALSE(app::findObject(runtime, "RFutButtonDim").activeSelf());
  EXPECT_FALSE(app::findObject(runtime, "rfut").activeSelf());
  EXPECT_FALSE(app::findObject(runtime, "rfutD").activeSelf());
}

TEST_F(BodyPartsTest, PickingTheSkinTwiceLeavesTheHiddenSkinDeaf) {
  click("EditPlayer");
  click("EditPlayer");
  click("EditItem");
  click("HeadButton");
  EXPECT_TRUE(app::findObject(runtime, "head").activeSelf());  // the hidden skin took no notice
  EXPECT_EQ(Program::UI::BodyPanel::Parts()->EditBodyParts.size(), 0u);
}

TEST_F(BodyPartsTest, HiddenPartsTakeNoPartInRayCasts) {
  Program::UI::PalitraPanel::ColorList()->EditColor({1, 0, 0, 1});
  engine::Vec2 onHead = onFace("head", scenes::Face::Front, 0.4f, 0.4f);
  click("LayerButton");  // the outer layer off: the same point reaches the inner head
  stroke({onHead});
  EXPECT_EQ(pixel("skin", 43, 52), (engine::Color32{0, 0, 0, 0}));
  EXPECT_EQ(pixel("skin", 11, 52), (engine::Color32{255, 0, 0, 255}));
  click("HeadButton");  // the whole head off: nothing is there to paint
  engine::Texture before(1, 1);
  before.copyFrom(*model("skin").GetTexture());
  stroke({onHead});
  EXPECT_EQ(std::vector<std::uint8_t>(before.pixels().begin(), before.pixels().end()),
            std::vector<std::uint8_t>(model("skin").GetTexture()->pixels().begin(),
                                      model("skin").GetTexture()->pixels().end()));
}

}  // namespace
