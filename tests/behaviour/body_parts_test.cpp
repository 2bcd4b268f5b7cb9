#include <string>
#include <vector>

#include "palettes/palitra_panel.h"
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

  click("LayerButton");
  EXPECT_EQ(shownParts(),
            (std::vector<std::string>{"bodyD", "lhandD", "rhandD", "lfutD", "rfutD"}));
  click("HeadButton");  // shown again, but only its lower layer while the outer layer is off
  EXPECT_EQ(shownParts(), kLower);
  EXPECT_FALSE(markerShown("HeadButton"));
  click("LayerButton");
  EXPECT_EQ(shownParts(), all);
}

TEST_F(BodyPartsTest, SwitchesMadeWhileAnotherModelIsCurrentApplyWhenTheSkinReturns) {
  click("EditBlock");
  click("RFutButton");
  EXPECT_FALSE(Program::UI::BodyPanel::Parts()->IsRFut());
  EXPECT_TRUE(app::findObject(runtime, "rfut").activeSelf());  // the hidden skin ignored it
  click("EditPlayer");
  EXPECT_FALSE(app::findObject(runtime, "rfut").activeSelf());
  EXPECT_FALSE(app::findObject(runtime, "rfutD").activeSelf());
  EXPECT_TRUE(markerShown("RFutButton"));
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
