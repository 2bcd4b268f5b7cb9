#include "editor/uv_guide.h"

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "editor/skin.h"
#include "engine/ui/text.h"
#include "options/controller_laguage.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using engine::ui::Rect;

class UVGuideTest : public EditorTest {
 protected:
  Rect rectOf(const std::string& path) {
    return app::findObject(runtime, path).getComponent<engine::ui::RectTransform>()->screenRect();
  }
  // The screen point of the middle of a file pixel (x right, y down) of a 64 x 64 picture.
  engine::Vec2 onPicture(const std::string& picture, int fileX, int fileY, int side = 64) {
    Rect r = rectOf(picture);
    return {r.min.x + (static_cast<float>(fileX) + 0.5f) / static_cast<float>(side) * r.size.x,
            r.max().y - (static_cast<float>(fileY) + 0.5f) / static_cast<float>(side) * r.size.y};
  }
  std::string said(const std::string& label) {
    return app::findObject(runtime, label).getComponent<engine::ui::Text>()->text;
  }
  void hover(engine::Vec2 p) {
    input().queueMouseMove(p);
    frames(1);
  }
  static void speak(bool english) {
    Program::UI::ControllerLaguage::StartIn(english ? "en" : "ru");
  }
};

// The part, side and layer of the texel under the mouse, from the skin layout: the inner right
// arm's front is file x 44..47, y 20..31 (outer: y 36..47), the outer head's top x 40..47, y 0..7.
TEST_F(UVGuideTest, TheLineNamesThePartSideAndLayerUnderTheMouseInBothLanguages) {
  click("UVButton");
  struct Case {
    int x, y;
    const char* english;
    const char* russian;
  };
  const std::vector<Case> cases{
      {44, 20, "Right arm · front · inner layer", "Правая рука · спереди · внутренний слой"},
      {45, 40, "Right arm · front · outer layer", "Правая рука · спереди · внешний слой"},
      {41, 3, "Head · top · outer layer", "Голова · сверху · внешний слой"},
      {8, 8, "Head · front · inner layer", "Голова · спереди · внутренний слой"},
      {20, 52, "Left leg · front · inner layer", "Левая нога · спереди · внутренний слой"},
      {3, 1, "", ""},  // on no face
  };
  for (bool inEnglish : {true, false}) {
    speak(inEnglish);
    for (const Case& c : cases) {
      hover(onPicture("SkinUVPicture", c.x, c.y));
      EXPECT_EQ(said("SkinUVPlace"), inEnglish ? c.english : c.russian) << c.x << ", " << c.y;
      EXPECT_EQ(app::findObject(runtime, "SkinUVPlaceBacking").activeSelf(), *c.english != 0);
    }
  }
}

TEST_F(UVGuideTest, TheNamesFollowTheSkinsArmsAndTheItemIsNamedWhole) {
  speak(true);
  // A slim right arm is 3 texels wide: its front is file x 44..46, its left side from x 47.
  auto& skin = dynamic_cast<Program::Editor::Skin&>(model("skin"));
  skin.SwitchArms(Program::Editor::SkinArms::Slim);
  click("UVButton");
  hover(onPicture("SkinUVPicture", 47, 20));
  EXPECT_EQ(said("SkinUVPlace"), "Right arm · left · inner layer");
  skin.SwitchArms(Program::Editor::SkinArms::Classic);
  frames(1);
  hover(onPicture("SkinUVPicture", 47, 20));
  EXPECT_EQ(said("SkinUVPlace"), "Right arm · front · inner layer");
  click("SkinUVClose");
  click("EditItem");
  click("UVButton");
  hover(onPicture("ItemUVPicture", 3, 12, 16));
  EXPECT_EQ(said("ItemUVPlace"), "Item");
}

// The switch beside the grid's outlines every face rectangle of the skin, both layers: four
// lines a face, 6 faces of 2 layers of 6 parts, the outer layer's in a colour of its own.
TEST_F(UVGuideTest, TheFacesSwitchOutlinesEveryFaceOfBothLayersInTwoColours) {
  click("UVButton");
  auto& lines = app::findObject(runtime, "SkinUVPictureFaces");
  EXPECT_FALSE(lines.activeSelf());
  click("SkinUVFaces");
  EXPECT_TRUE(lines.activeSelf());
  EXPECT_TRUE(app::findObject(runtime, "SkinUVFacesOn").activeSelf());
  std::set<std::vector<float>> colours;
  int count = 0;
  for (engine::Transform* line : lines.transform().children()) {
    if (line->gameObject().destroyPending()) continue;
    engine::Color c = line->gameObject().getComponent<engine::ui::Image>()->color;
    colours.insert({c.r, c.g, c.b, c.a});
    ++count;
  }
  EXPECT_EQ(count, 4 * 6 * 2 * 6);
  EXPECT_EQ(colours.size(), 2u);
  // The right arm's inner front, file x 44..47, y 20..31: an outline runs along its left edge.
  bool found = false;
  for (engine::Transform* line : lines.transform().children()) {
    Rect r = line->gameObject().getComponent<engine::ui::RectTransform>()->screenRect();
    Rect texel = rectOf("SkinUVPicture");
    float unit = texel.size.x / 64;
    found = found || (std::abs(r.min.x - (texel.min.x + 44 * unit)) < 0.5f &&
                      std::abs(r.min.y - (texel.max().y - 32 * unit)) < 0.5f &&
                      std::abs(r.size.y - 12 * unit) < 0.5f);
  }
  EXPECT_TRUE(found);
  click("SkinUVFaces");
  EXPECT_FALSE(lines.activeSelf());
}

// On the desktop the texel under the mouse is framed before a click; a finger frames nothing.
TEST_F(UVGuideTest, TheMouseFramesTheTexelUnderItAndAFingerDoesNot) {
  click("UVButton");
  hover(onPicture("SkinUVPicture", 10, 12));
  auto& mark = app::findObject(runtime, "SkinUVTexelMark");
  ASSERT_TRUE(mark.activeInHierarchy());
  Rect picture = rectOf("SkinUVPicture");
  float unit = picture.size.x / 64;
  Rect r = rectOf("SkinUVTexelMark");
  EXPECT_NEAR(r.min.x, picture.min.x + 10 * unit, 0.5f);
  EXPECT_NEAR(r.max().y, picture.max().y - 12 * unit, 0.5f);
  EXPECT_NEAR(r.size.x, unit, 0.5f);
  input().queueTouchDown(0, onPicture("SkinUVPicture", 20, 20));
  frames(1);
  EXPECT_FALSE(mark.activeInHierarchy());
  input().queueTouchUp(0);
  frames(1);
}

}  // namespace
