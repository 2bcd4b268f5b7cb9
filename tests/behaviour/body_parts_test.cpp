#include <string>
#include <vector>

#include "engine/graphics/mesh_renderer.h"
#include "options/notice.h"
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

  click("LayerButton");  // the outer layer painted: every layer still shown
  EXPECT_EQ(shownParts(), noHead);
  click("LayerButton");  // the inner layer alone
  EXPECT_EQ(shownParts(),
            (std::vector<std::string>{"bodyD", "lhandD", "rhandD", "lfutD", "rfutD"}));
  click("HeadButton");  // shown again, but only its lower layer while the outer layer is off
  EXPECT_EQ(shownParts(), kLower);
  EXPECT_FALSE(markerShown("HeadButton"));
  click("LayerButton");
  EXPECT_EQ(shownParts(), all);
}

// Each part button hides its own part, both of its layers, and no other; with the outer layer off,
// the inner layer it leaves. The buttons and the objects are named by hand from the layout.
TEST_F(BodyPartsTest, EachPartButtonHidesItsOwnPartInBothLayersAndNoOther) {
  struct Part {
    const char* button;
    const char* outer;
    const char* inner;
  };
  const Part parts[] = {{"HeadButton", "head", "headD"},    {"BodyButton", "body", "bodyD"},
                        {"LHandButton", "lhand", "lhandD"}, {"RHandButton", "rhand", "rhandD"},
                        {"LFutButton", "lfut", "lfutD"},    {"RFutButton", "rfut", "rfutD"}};
  for (bool innerOnly : {false, true}) {
    SCOPED_TRACE(innerOnly ? "the inner layer alone" : "both layers");
    if (innerOnly) {
      click("LayerButton");  // the outer layer painted
      click("LayerButton");  // the inner layer alone
    }
    std::vector<std::string> shown = kLower;
    if (!innerOnly) shown.insert(shown.end(), kUpper.begin(), kUpper.end());
    for (const Part& part : parts) {
      SCOPED_TRACE(part.button);
      click(part.button);
      std::vector<std::string> rest;
      for (const std::string& name : shown) {
        if (name != part.outer && name != part.inner) rest.push_back(name);
      }
      EXPECT_EQ(shownParts(), rest);
      EXPECT_TRUE(markerShown(part.button));
      click(part.button);
      EXPECT_EQ(shownParts(), shown);
      EXPECT_FALSE(markerShown(part.button));
    }
  }
}

// The layer button's three states in the order it steps through them, and back to the first:
// its icon, the layers shown and dimmed, the note, and the texel a tap takes. The tap is at a point
// of the head's front where the outer layer is transparent, in front of the inner head: file
// pixel (43, 11) of the outer head, (11, 11) of the inner one. A tap on the outer layer's opaque
// band at its top (file row 8, over the inner head's row 8) stops there in every state that
// shows it.
TEST_F(BodyPartsTest, TheLayerButtonStepsThroughThreeStatesThatChooseTheTexelATapTakes) {
  using Program::UI::LayerShow;
  struct State {
    LayerShow show;
    const char* icon;
    bool outerShown;
    bool innerDimmed;
    const char* english;
    engine::Vec2Int tapped;  // texture texel taken by the tap on the transparent outer texel
    engine::Vec2Int onBand;  // by the tap on the opaque band
  };
  const State states[] = {
      {LayerShow::PaintOuter,
       "LayerButtonOuter",
       true,
       true,
       "Painting the outer layer; the inner one dimmed",
       {43, 52},
       {44, 55}},
      {LayerShow::InnerOnly,
       "LayerButtonInner",
       false,
       false,
       "The inner layer only",
       {11, 52},
       {12, 55}},
      {LayerShow::Both,
       "LayerButtonBoth",
       true,
       false,
       "Both layers: the tools take what you see",
       {11, 52},
       {44, 55}},
  };
  engine::Vec2 throughOuter = onFace("head", scenes::Face::Front, 0.4f, 0.4f);
  engine::Vec2 onBand = onFace("head", scenes::Face::Front, 0.6f, 0.1f);
  auto* notice = app::findObject(runtime, "EditorNoteText").getComponent<Program::UI::Notice>();
  auto innerShade = [&] {
    return app::findObject(runtime, "headD")
        .getComponent<engine::MeshRenderer>()
        ->material.emissionColor;
  };
  const engine::Color white{1, 1, 1, 1};
  EXPECT_TRUE(app::findObject(runtime, "LayerButtonBoth").activeSelf());
  EXPECT_EQ(innerShade(), white);
  Program::UI::PalitraPanel::Instrument()->TakeColor();
  for (const State& state : states) {
    click("LayerButton");
    SCOPED_TRACE(state.icon);
    EXPECT_EQ(Program::UI::BodyPanel::LayerDown()->Show(), state.show);
    for (const char* icon : {"LayerButtonBoth", "LayerButtonOuter", "LayerButtonInner"}) {
      EXPECT_EQ(app::findObject(runtime, icon).activeSelf(), std::string(icon) == state.icon)
          << icon;
    }
    EXPECT_EQ(app::findObject(runtime, "head").activeSelf(), state.outerShown);
    EXPECT_EQ(app::findObject(runtime, "headD").activeSelf(), true);
    EXPECT_EQ(innerShade() == white, !state.innerDimmed);
    EXPECT_EQ(notice->Shown().english, state.english);
    // The eyedropper takes the texel the tap names; a slot colour of its own shows which.
    for (auto [at, texel] : {std::pair{throughOuter, state.tapped}, {onBand, state.onBand}}) {
      model("skin").UpdateTexture({texel}, {{0.2f, 0.4f, 0.6f, 1}});
      Program::UI::PalitraPanel::ColorList()->EditColor({0, 0, 0, 1});
      stroke({at});
      EXPECT_EQ(Program::UI::PalitraPanel::ColorList()->GetCurrentColor(),
                (engine::Color{0.2f, 0.4f, 0.6f, 1}))
          << "texel " << texel;
      model("skin").LoadTexture(*model("skin").defaultTexture);
    }
  }
}

// While the item or the block is current the skin's own buttons go dim and take no taps, and the
// menu marks the current model; a switch the holder takes meanwhile applies when the skin returns.
TEST_F(BodyPartsTest, TheEditorComesBackWithThePartsAndTheLayerTheUserLeft) {
  click("HeadButton");
  click("LayerButton");                     // the outer layer painted, the inner one dimmed
  runtime.loadScene(scenes::kEditorScene);  // back from the preview or the main menu
  frames(2);
  EXPECT_EQ(shownParts(), (std::vector<std::string>{"bodyD", "lhandD", "rhandD", "lfutD", "rfutD",
                                                    "body", "lhand", "rhand", "lfut", "rfut"}));
  EXPECT_NE(app::findObject(runtime, "bodyD")
                .getComponent<engine::MeshRenderer>()
                ->material.emissionColor,
            (engine::Color{1, 1, 1, 1}));
  EXPECT_TRUE(markerShown("HeadButton"));
  EXPECT_EQ(Program::UI::BodyPanel::LayerDown()->Show(), Program::UI::LayerShow::PaintOuter);
  EXPECT_TRUE(app::findObject(runtime, "LayerButtonOuter").activeSelf());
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
  EXPECT_EQ(Program::UI::BodyPanel::LayerDown()->Show(), Program::UI::LayerShow::Both);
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
  click("LayerButton");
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
