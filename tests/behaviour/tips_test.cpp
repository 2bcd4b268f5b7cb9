#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "files/save_panel.h"
#include "options/button_tip.h"
#include "options/tip_shower.h"
#include "program/scene_index.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using Program::UI::ButtonTip;
using Program::UI::TipShower;

class TipsTest : public EditorTest {
 protected:
  TipShower& shower() { return *runtime.scene()->componentsOfType<TipShower>().at(0); }
  engine::Vec2 centreOf(const std::string& path) {
    return app::findObject(runtime, path)
        .getComponent<engine::ui::RectTransform>()
        ->screenRect()
        .center();
  }
  std::string tipShown() {
    engine::GameObject& tip = app::findObject(runtime, "Tip");
    if (!tip.activeInHierarchy()) return "";
    return app::findObject(runtime, "TipText").getComponent<engine::ui::Text>()->text;
  }
  bool saveOpen() {
    return runtime.scene()->componentsOfType<Program::UI::SavePanel>().front()->IsOpen();
  }
};

// Every button of every scene, at a phone's size and a desktop's, has a name in both languages.
TEST_F(TipsTest, EveryButtonOfEverySceneHasANameInBothLanguages) {
  for (engine::Screen screen : {engine::Screen{360, 640, 1}, engine::Screen{1920, 1080, 1}}) {
    runtime.screen() = screen;
    for (int index : {Program::kMainMenuScene, Program::kEditorScene, Program::kPreviewScene}) {
      runtime.loadSceneNow(index);
      frames(1);
      std::vector<std::string> unnamed;
      for (engine::ui::Button* button : runtime.scene()->componentsOfType<engine::ui::Button>()) {
        const auto* tip = button->gameObject().getComponent<ButtonTip>();
        if (tip == nullptr || tip->russian.empty() || tip->english.empty())
          unnamed.push_back(button->gameObject().name());
      }
      EXPECT_TRUE(unnamed.empty()) << "scene " << index << ": " << testing::PrintToString(unnamed);
    }
  }
}

// The rows that lists make as they show files and palettes are named too.
TEST_F(TipsTest, TheRowsOfTheListsHaveNames) {
  click("SaveFile");
  runtime.scene()->componentsOfType<Program::UI::SavePanel>().front()->inputField->setText("castle");
  click("SaveButton");
  click("SaveBack");
  for (const char* open : {"LoadFile", "OpenPalitras"}) {
    click(open);
    int rows = 0;
    for (engine::ui::Button* button : runtime.scene()->componentsOfType<engine::ui::Button>()) {
      const std::string& name = button->gameObject().name();
      if (name != "FileRow" && name != "PaletteRow") continue;
      ++rows;
      const auto* tip = button->gameObject().getComponent<ButtonTip>();
      ASSERT_NE(tip, nullptr) << name;
      EXPECT_FALSE(tip->russian.empty() || tip->english.empty()) << name;
    }
    EXPECT_GT(rows, 0) << open;
    input().queueKeyDown({engine::Key::Escape});
    frames(1);
  }
}

// The mouse resting half a second over a button shows its name, in the language chosen; the
// program asks to wake for it meanwhile, and the name goes when the mouse leaves.
TEST_F(TipsTest, AHoverOfHalfASecondShowsTheButtonsName) {
  input().queueMouseMove(centreOf("SaveFile"));
  frames(1);
  EXPECT_EQ(tipShown(), "");
  ASSERT_TRUE(runtime.wakeRequested().has_value()) << "at rest, the tip would never come";
  EXPECT_LE(*runtime.wakeRequested(), 0.5f);
  frames(24);  // 25 frames of 1/60 s: 0.42 s
  EXPECT_EQ(tipShown(), "");
  frames(6);
  EXPECT_EQ(tipShown(), "Сохранить (Ctrl+S)");
  input().queueMouseMove(centreOf("LoadFile"));
  frames(1);
  EXPECT_EQ(tipShown(), "") << "another button waits its own half second";
  frames(31);
  EXPECT_EQ(tipShown(), "Открыть (Ctrl+O)");
  input().queueMouseMove({640, 360});
  frames(1);
  EXPECT_EQ(tipShown(), "");
}

// A finger held half a second on a button shows its name, and that press does nothing else; a
// short tap is a tap.
TEST_F(TipsTest, ALongPressShowsTheNameAndIsNoTap) {
  input().queueTouchDown(5, centreOf("SaveFile"));
  frames(31);
  EXPECT_EQ(tipShown(), "Сохранить (Ctrl+S)");
  input().queueTouchUp(5);
  frames(2);
  EXPECT_EQ(tipShown(), "");
  EXPECT_FALSE(saveOpen()) << "the long press opened the panel";
  input().queueTouchDown(5, centreOf("SaveFile"));
  frames(10);
  input().queueTouchUp(5);
  frames(2);
  EXPECT_TRUE(saveOpen());
  EXPECT_EQ(tipShown(), "");
}

}  // namespace
