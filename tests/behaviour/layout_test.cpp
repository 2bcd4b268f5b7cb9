#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/graphics/camera.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "files/save_panel.h"
#include "options/question.h"
#include "program/center_panel.h"
#include "program/program_ui.h"
#include "program/recent_colors.h"
#include "program/scene_index.h"
#include "ui/help_panel.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using engine::ui::Rect;

const char* const kDialogs[] = {"PickerBody",       "SavePanelBody",     "LoadPanelBody",
                                "NewFilePanelBody", "SkinUVBody",        "ItemUVBody",
                                "BlockUVBody",      "PaletteLibraryBody"};

struct Screen {
  int w, h;
  float perPoint;
};
std::string describe(const Screen& s) {
  return std::to_string(s.w) + "x" + std::to_string(s.h) + " at " + std::to_string(s.perPoint);
}

// Phones held upright and turned: 360 x 640 and 390 x 844 points, the second at 3 pixels a point.
const Screen kPhones[] = {{360, 640, 1}, {640, 360, 1}, {1170, 2532, 3}, {2532, 1170, 3}};

bool apart(const Rect& a, const Rect& b) {
  return a.max().x <= b.min.x || b.max().x <= a.min.x || a.max().y <= b.min.y ||
         b.max().y <= a.min.y;
}

class LayoutTest : public EditorTest {
 protected:
  Rect rectOf(const std::string& path) {
    return app::findObject(runtime, path).getComponent<engine::ui::RectTransform>()->screenRect();
  }
  // Each centre panel in turn, opened as the user opens it, with the given check while it is open.
  template <class Check>
  void withEachPanelOpen(Check check) {
    auto& admission = *app::findObject(runtime, "Canvas").getComponent<Program::UI::ProgramUI>();
    for (auto* panel : runtime.scene()->componentsOfType<Program::UI::CenterPanel>()) {
      admission.OpenCenterPanel(*panel);
      frames(1);
      ASSERT_TRUE(panel->IsOpen()) << panel->gameObject().name();
      check(panel->gameObject().name());
      panel->ClosePanel();
      frames(1);
    }
  }
  // The widgets whose place on the screen one frame more changes.
  std::vector<std::string> movedByAFrame() {
    auto rects = runtime.scene()->componentsOfType<engine::ui::RectTransform>();
    std::vector<Rect> before;
    for (auto* rect : rects) before.push_back(rect->screenRect());
    frames(1);
    std::vector<std::string> moved;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      Rect now = rects[i]->screenRect();
      if (now.min != before[i].min || now.size != before[i].size)
        moved.push_back(rects[i]->gameObject().name());
    }
    return moved;
  }
  // A stored texture, so that the file panels list a row.
  void storeOneFile() {
    click("SaveFile");
    auto* save = runtime.scene()->componentsOfType<Program::UI::SavePanel>().at(0);
    save->inputField->setText("castle");
    click("SaveButton");
    if (save->IsOpen()) save->ClosePanel();
    frames(1);
  }
};

// Every widget a finger taps (buttons, sliders, text fields, rows of lists) is at least 44 x 44
// points on a phone, in every scene and with each centre panel of the editor open.
TEST_F(LayoutTest, EveryTargetIsAtLeastFortyFourPointsOnAPhone) {
  storeOneFile();
  auto checkTargets = [&](const Screen& screen, const std::string& where) {
    for (auto* target : runtime.scene()->componentsOfType<engine::ui::Selectable>()) {
      bool tapped = dynamic_cast<engine::ui::Button*>(target) != nullptr ||
                    dynamic_cast<engine::ui::Slider*>(target) != nullptr ||
                    dynamic_cast<engine::ui::InputField*>(target) != nullptr;
      if (!tapped || !target->isActiveAndEnabled()) continue;
      Rect r = target->gameObject().getComponent<engine::ui::RectTransform>()->screenRect();
      EXPECT_GE(r.size.x / screen.perPoint, 44.0f)
          << target->gameObject().name() << " with " << where << " at " << describe(screen);
      EXPECT_GE(r.size.y / screen.perPoint, 44.0f)
          << target->gameObject().name() << " with " << where << " at " << describe(screen);
    }
  };
  for (const Screen& screen : kPhones) {
    runtime.screen() = {screen.w, screen.h, screen.perPoint};
    frames(1);
    checkTargets(screen, "no panel open");
    withEachPanelOpen([&](const std::string& panel) { checkTargets(screen, panel); });
    auto& question = Program::UI::Question::Required();
    ASSERT_TRUE(question.Ask({"Заменить?", "Replace?"}, {"Да", "Yes"}, [] {}));
    frames(1);
    checkTargets(screen, "a question asked");
    question.Answer(false);
  }
  for (int scene : {Program::kMainMenuScene, Program::kPreviewScene}) {
    runtime.loadSceneNow(scene);
    for (const Screen& screen : kPhones) {
      runtime.screen() = {screen.w, screen.h, screen.perPoint};
      frames(1);
      checkTargets(screen, "scene " + std::to_string(scene));
    }
  }
}

// An open centre panel covers neither the bars nor the side panels, so the tool column and the
// slots stay in reach while it is open, and it stays on the screen.
TEST_F(LayoutTest, AnOpenPanelLeavesTheBarsAndSidePanelsFree) {
  const char* const kFixed[] = {"MenuPanel", "ToolColumn", "Slots", "BodyPanel"};
  for (const Screen& screen : kPhones) {
    runtime.screen() = {screen.w, screen.h, screen.perPoint};
    frames(1);
    withEachPanelOpen([&](const std::string& panel) {
      Rect frame = rectOf(panel + "Frame");
      for (const char* fixed : kFixed) {
        EXPECT_TRUE(apart(frame, rectOf(fixed)))
            << panel << " covers " << fixed << " at " << describe(screen);
      }
      EXPECT_GE(frame.min.x, 0) << panel << " at " << describe(screen);
      EXPECT_GE(frame.min.y, 0) << panel << " at " << describe(screen);
      EXPECT_LE(frame.max().x, static_cast<float>(screen.w)) << panel << " at " << describe(screen);
      EXPECT_LE(frame.max().y, static_cast<float>(screen.h)) << panel << " at " << describe(screen);
    });
  }
}

// Every widget that shows, and every centre panel's content when it opens, stays on the screen
// and off the other widgets' way, from a phone held upright to a large desktop window.
TEST_F(LayoutTest, NoWidgetLeavesTheScreenAtPhoneAndDesktopSizes) {
  for (auto [w, h, perPoint] :
       {Screen{360, 640, 1}, Screen{640, 360, 1}, Screen{1080, 1920, 3}, Screen{2400, 1080, 2.75f},
        Screen{1280, 720, 1}, Screen{1920, 1080, 1}, Screen{1024, 1366, 2}, Screen{480, 320, 1}}) {
    runtime.screen() = {w, h, perPoint};
    // Open panels show their content too.
    for (const char* panel : kDialogs) app::findObject(runtime, panel).setActive(true);
    frames(1);
    for (auto* image : runtime.scene()->componentsOfType<engine::ui::Image>()) {
      if (!image->isActiveAndEnabled()) continue;
      Rect r = image->rectTransform()->screenRect();
      std::string where =
          image->gameObject().name() + " at " + std::to_string(w) + "x" + std::to_string(h);
      EXPECT_GE(r.min.x, -0.5f) << where;
      EXPECT_GE(r.min.y, -0.5f) << where;
      EXPECT_LE(r.max().x, static_cast<float>(w) + 0.5f) << where;
      EXPECT_LE(r.max().y, static_cast<float>(h) + 0.5f) << where;
    }
    for (const char* panel : kDialogs) app::findObject(runtime, panel).setActive(false);
  }
}

// A layout is laid once a frame, so each must come out as it went in: one that took turns
// between two arrangements would change the screen every frame, and the program would never rest.
TEST_F(LayoutTest, EveryScreenLaidOutAgainStaysWhereItWas) {
  const Screen screens[] = {{320, 480, 1}, {480, 320, 1},   {360, 640, 1},
                            {640, 360, 1}, {1170, 2532, 3}, {1280, 720, 1}};
  for (const Screen& s : screens) {
    runtime.screen() = {s.w, s.h, s.perPoint};
    frames(1);
    withEachPanelOpen([&](const std::string& panel) {
      EXPECT_EQ(movedByAFrame(), std::vector<std::string>{})
          << "with " << panel << " open at " << describe(s);
    });
  }
  for (int scene : {Program::kMainMenuScene, Program::kPreviewScene}) {
    runtime.loadSceneNow(scene);
    for (const Screen& s : screens) {
      runtime.screen() = {s.w, s.h, s.perPoint};
      frames(1);
      EXPECT_EQ(movedByAFrame(), std::vector<std::string>{})
          << "in scene " << scene << " at " << describe(s);
    }
  }
}

// The fixed panels must not cover each other: a press meant for one must not reach another.
TEST_F(LayoutTest, ThePanelsDoNotOverlapAtPhoneAndDesktopSizes) {
  // The panels, and the last button of the menu against the way back at the end of the bar.
  const std::vector<std::vector<const char*>> groups{
      {"MenuPanel", "ToolColumn", "Slots", "BodyPanel"}, {"EditBlock", "LoadMenu"}};
  for (auto [w, h, perPoint] :
       {Screen{360, 640, 1}, Screen{640, 360, 1}, Screen{1170, 2532, 3}, Screen{2532, 1170, 3},
        Screen{1280, 720, 1}, Screen{1920, 1080, 1}, Screen{480, 320, 1}}) {
    runtime.screen() = {w, h, perPoint};
    frames(1);
    for (const auto& panels : groups) {
      for (const char* a : panels) {
        for (const char* b : panels) {
          if (std::string(a) >= std::string(b)) continue;
          EXPECT_TRUE(apart(rectOf(a), rectOf(b)))
              << a << " and " << b << " overlap at " << w << "x" << h;
        }
      }
    }
  }
}

// The question asked before starting afresh shows its text whole above its answers, from a small
// turned phone, whose centre room is narrower than the three answers, to the desktop.
TEST_F(LayoutTest, TheNewFileQuestionsAnswersLeaveItsTextFree) {
  const char* const kAnswers[] = {"NewFileYes", "NewFileSlim", "NewFileBack"};
  for (const Screen& s : {Screen{320, 480, 1}, Screen{480, 320, 1}, Screen{360, 640, 1},
                          Screen{640, 360, 1}, Screen{1280, 720, 1}}) {
    runtime.screen() = {s.w, s.h, s.perPoint};
    frames(1);
    click("NewFile");
    Rect question = rectOf("NewFileQuestion");
    auto& text = *app::findObject(runtime, "NewFileQuestion").getComponent<engine::ui::Text>();
    EXPECT_LE(text.preferredSize().y, text.rectTransform()->rect().size.y + 0.5f) << describe(s);
    Rect frame = rectOf("NewFilePanelFrame");
    for (const char* answer : kAnswers) {
      Rect r = rectOf(answer);
      EXPECT_TRUE(apart(r, question)) << answer << " covers the question at " << describe(s);
      EXPECT_TRUE(r.min.x >= frame.min.x && r.max().x <= frame.max().x && r.min.y >= frame.min.y &&
                  r.max().y <= frame.max().y)
          << answer << " leaves the frame at " << describe(s);
    }
    click("NewFileBack");
  }
}

// The picker gives its colour field what the room leaves the other parts at their sizes (bars and
// buttons of 59 units, margins of 6): under the field the top row and two rows of recent colours
// upright, beside it the bars and two columns of recent colours turned, at most 320 units. No two
// of its parts cover each other, and all lie in the room.
TEST_F(LayoutTest, ThePickersFieldTakesWhatTheRoomLeavesTheOtherParts) {
  std::vector<engine::Color> eight;
  for (int i = 0; i < 8; ++i) eight.push_back({static_cast<float>(i) / 8, 0.5f, 0.2f, 1});
  Program::UI::RecentColors::Kept().Set(eight);
  std::vector<std::string> parts{"PickerField",         "PickerHue",        "PickerAlphaChecker",
                                 "PickerBeforeChecker", "PickerNowChecker", "PickerHex",
                                 "PickerBack"};
  for (int i = 0; i < 8; ++i) parts.push_back("PickerRecent" + std::to_string(i));
  struct Case {
    Screen screen;
    float fieldPixels;
  };
  // Upright the room is 330 units wide: 330 - 2 * 59 - 4 * 6 = 188 units at 0.75 pixels a unit.
  // Turned it is 334 units high: 334 - 59 - 3 * 6 = 257. On the desktop the field is at its most,
  // 320 units at 1.25 pixels a unit.
  for (const Case& c : {Case{{360, 640, 1}, 141}, Case{{640, 360, 1}, 192.75f},
                        Case{{1280, 720, 1}, 400}, Case{{1920, 1080, 1}, 400}}) {
    runtime.screen() = {c.screen.w, c.screen.h, c.screen.perPoint};
    frames(1);
    click("OpenPicker");
    std::string where = describe(c.screen);
    EXPECT_NEAR(rectOf("PickerField").size.x, c.fieldPixels, 1) << where;
    EXPECT_NEAR(rectOf("PickerField").size.y, c.fieldPixels, 1) << where;
    Rect room = rectOf("Canvas/CentreRoom");
    for (const std::string& a : parts) {
      Rect r = rectOf(a);
      EXPECT_TRUE(r.min.x >= room.min.x - 0.5f && r.max().x <= room.max().x + 0.5f &&
                  r.min.y >= room.min.y - 0.5f && r.max().y <= room.max().y + 0.5f)
          << a << " leaves the room at " << where;
      for (const std::string& b : parts) {
        if (a < b) {
          // The swatches touch: a hundredth of a pixel is rounding.
          Rect inside{r.min + engine::Vec2{0.01f, 0.01f}, r.size - engine::Vec2{0.02f, 0.02f}};
          EXPECT_TRUE(apart(inside, rectOf(b))) << a << " and " << b << " at " << where;
        }
      }
    }
    click("PickerBack");
  }
}

// The hex field holds a colour with alpha, in wide digits, whole: a narrower one slides the "#"
// out of view as the user types. Small rooms shrink the field most.
TEST_F(LayoutTest, ThePickersHexFieldHoldsAColourWithAlphaWhole) {
  for (const Screen& s : {Screen{320, 480, 1}, Screen{480, 320, 1}, Screen{360, 640, 1},
                          Screen{640, 360, 1}, Screen{1170, 2532, 3}, Screen{1280, 720, 1}}) {
    runtime.screen() = {s.w, s.h, s.perPoint};
    frames(1);
    click("OpenPicker");
    auto& text = *app::findObject(runtime, "PickerHexText").getComponent<engine::ui::Text>();
    text.text = "#DDDDDDDD";
    float room = text.rectTransform()->rect().size.x;
    EXPECT_LE(text.preferredSize().x, room) << describe(s);
    click("PickerBack");
  }
}

}  // namespace

namespace {

// The relative luminance of a colour, and the contrast of two, as the web's accessibility
// guidelines define them.
double luminance(engine::Color c) {
  auto channel = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}
double contrast(engine::Color a, engine::Color b) {
  double la = luminance(a);
  double lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
engine::Color over(engine::Color top, engine::Color below) {
  auto mix = [&](float t, float b) { return t * top.a + b * (1 - top.a); };
  return {mix(top.r, below.r), mix(top.g, below.g), mix(top.b, below.b), 1};
}

class LegibilityTest : public LayoutTest {
 protected:
  // What a label is drawn on: the images of its object and its ancestors, each laid over the one
  // below, over what the camera clears the screen to.
  engine::Color behind(const engine::ui::Text& label) {
    std::vector<const engine::ui::Image*> images;
    for (const engine::Transform* t = &label.transform(); t != nullptr; t = t->parent()) {
      const auto* image = t->gameObject().getComponent<engine::ui::Image>();
      if (image != nullptr && image->enabled() && image->color.a > 0) images.push_back(image);
    }
    engine::Color colour = clearColour();
    for (auto it = images.rbegin(); it != images.rend(); ++it) colour = over((*it)->color, colour);
    return colour;
  }
  engine::Color clearColour() {
    for (auto* camera : runtime.scene()->componentsOfType<engine::Camera>()) {
      if (camera->isActiveAndEnabled())
        return {camera->background.x, camera->background.y, camera->background.z, 1};
    }
    return {0, 0, 0, 1};
  }
  // Every label shown with a text: at least 4.5 : 1 against what is behind it, and on a phone at
  // least 12 points high.
  void checkLabels(const Screen& screen, bool phone, const std::string& where) {
    for (auto* label : runtime.scene()->componentsOfType<engine::ui::Text>()) {
      if (!label->isActiveAndEnabled() || label->text.find_first_not_of(' ') == std::string::npos)
        continue;
      std::string name = label->gameObject().name() + " \"" + label->text.substr(0, 30) +
                         "\" with " + where + " at " + describe(screen);
      EXPECT_GE(contrast(label->color, behind(*label)), 4.5) << name;
      if (!phone) continue;
      auto* rect = label->rectTransform();
      float units = rect->rect().size.y;
      if (units <= 0) continue;
      float pixelsPerUnit = rect->screenRect().size.y / units;
      EXPECT_GE(label->fontSize * pixelsPerUnit / screen.perPoint, 12.0f) << name;
    }
  }
  void checkScene(bool withPanels) {
    const Screen desktop{1920, 1080, 1};
    for (const Screen& screen : {kPhones[0], kPhones[1], kPhones[2], desktop}) {
      bool phone = &screen != &desktop;
      runtime.screen() = {screen.w, screen.h, screen.perPoint};
      frames(1);
      checkLabels(screen, phone, "no panel open");
      if (withPanels)
        withEachPanelOpen([&](const std::string& panel) { checkLabels(screen, phone, panel); });
    }
  }
};

TEST_F(LegibilityTest, EveryTextOfTheEditorReadsAtPhoneAndDesktopSizes) {
  storeOneFile();
  checkScene(true);
}

TEST_F(LegibilityTest, EveryTextOfTheMainMenuAndThePreviewReads) {
  for (int scene : {Program::kMainMenuScene, Program::kPreviewScene}) {
    runtime.loadSceneNow(scene);
    checkScene(false);
  }
}

// On a phone held upright the keys, at a size it can read, run past the help panel's window; they
// scroll, and at the end of their run the last line is in the window.
TEST_F(LayoutTest, TheHelpPanelsKeysScrollToTheirLastLineOnAPhone) {
  runtime.screen() = {360, 640, 1};
  auto& help = *runtime.scene()->componentsOfType<Program::UI::HelpPanel>().front();
  app::findObject(runtime, "Canvas").getComponent<Program::UI::ProgramUI>()->OpenCenterPanel(help);
  frames(2);
  Rect window = rectOf("HelpTextArea");
  Rect keys = rectOf("HelpText");
  EXPECT_GT(keys.size.y, window.size.y);
  EXPECT_NEAR(keys.max().y, window.max().y, 0.5f);
  app::findObject(runtime, "HelpTextArea").getComponent<engine::ui::ScrollView>()->scrollTo(1e6f);
  frames(1);
  keys = rectOf("HelpText");
  EXPECT_NEAR(keys.min.y, window.min.y, 0.5f);
}

}  // namespace
