#include "palettes/tool_families.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/text.h"
#include "palettes/palitra_panel.h"
#include "program/brush_size.h"
#include "program/holder.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using engine::ui::Rect;
using Program::Editor::Instrument;
using Program::UI::PalitraPanel;

class ToolFamiliesTest : public EditorTest {
 protected:
  Program::UI::ToolFamilies& families() {
    return *runtime.scene()->componentsOfType<Program::UI::ToolFamilies>().front();
  }
  Instrument selected() { return PalitraPanel::Instrument()->InstrumentTake(); }
  // The name of the family button whose choices are open, or "".
  std::string open() {
    int f = families().OpenFamily();
    return f < 0 ? ""
                 : families().families[static_cast<std::size_t>(f)].button->gameObject().name();
  }
  std::string text(const std::string& label) {
    return app::findObject(runtime, label).getComponent<engine::ui::Text>()->text;
  }
  // Whether the image shows the icon of that name.
  bool shows(const std::string& image, const std::string& name) {
    const auto& shown = app::findObject(runtime, image).getComponent<engine::ui::Image>()->sprite;
    auto wanted = assets.icon(name);
    return shown.texture && std::ranges::equal(shown.texture->pixels(), wanted->pixels());
  }
  Rect rectOf(const std::string& path) {
    return app::findObject(runtime, path).getComponent<engine::ui::RectTransform>()->screenRect();
  }
};

TEST_F(ToolFamiliesTest, ATapTakesTheFamilysToolASecondOpensItsChoicesAndTheToolBeforeIsOneTap) {
  struct Step {
    const char* tap;
    Instrument selected;
    const char* open;  // the family whose choices show
  };
  const std::vector<Step> steps{
      {"Shade", Instrument::Lighten, ""},
      {"Shade", Instrument::Lighten, "Shade"},
      {"ShadeChoicesTool1", Instrument::Darken, ""},
      {"Paint", Instrument::Paint, ""},
      {"PreviousTool", Instrument::Darken, ""},
      {"PreviousTool", Instrument::Paint, ""},
      {"Paint", Instrument::Paint, "Paint"},
      {"Paint", Instrument::Paint, ""},  // a third tap closes them again
      {"FillColor", Instrument::FillColor, ""},
      {"FillColor", Instrument::FillColor, "FillColor"},
      {"FillColorChoicesTool1", Instrument::Replace, ""},
      {"TakeColor", Instrument::TakeColor, ""},
      {"TakeColor", Instrument::TakeColor, ""},  // nothing to choose
      {"Shade", Instrument::Darken, ""},         // the family's tool chosen last
      {"FillColor", Instrument::Replace, ""},
  };
  EXPECT_EQ(selected(), Instrument::Paint);
  for (std::size_t i = 0; i < steps.size(); ++i) {
    click(steps[i].tap);
    EXPECT_EQ(selected(), steps[i].selected) << "step " << i << ": " << steps[i].tap;
    EXPECT_EQ(open(), steps[i].open) << "step " << i << ": " << steps[i].tap;
  }
  // Each button shows its family's choice; the button of the tool before shows that tool.
  EXPECT_TRUE(shows("ShadeIcon", "darken"));
  EXPECT_TRUE(shows("FillColorIcon", "replace"));
  EXPECT_TRUE(shows("PreviousToolTool", "darken"));
}

TEST_F(ToolFamiliesTest, TheSizeChoicesSetTheBrushSizeWhichEverySizedButtonShows) {
  click("Paint");
  click("PaintChoicesSize3");
  EXPECT_EQ(Program::Holder<Program::Editor::BrushSize>::Required().Size(), 3);
  EXPECT_EQ(open(), "");
  for (const char* label : {"PaintSize", "ShadeSize", "EraseSize"}) EXPECT_EQ(text(label), "3");
  input().queueKeyDown({engine::Key::LeftBracket});
  frames(1);
  for (const char* label : {"PaintSize", "ShadeSize", "EraseSize"}) EXPECT_EQ(text(label), "2");
}

TEST_F(ToolFamiliesTest, ChoicesCloseWhenAnotherToolIsTakenOrThePressIsElsewhere) {
  click("Shade");
  click("Shade");
  ASSERT_EQ(open(), "Shade");
  input().queueKeyDown({engine::Key::B});
  frames(1);
  EXPECT_EQ(open(), "");
  click("Shade");
  click("Shade");
  ASSERT_EQ(open(), "Shade");
  click("BackHistory");
  EXPECT_EQ(open(), "");
}

// With the flat view open, a choice tapped over it takes the tool and paints nothing.
TEST_F(ToolFamiliesTest, AChoiceOverTheFlatViewPaintsNothing) {
  runtime.screen() = {360, 640, 1};  // upright, the picture spans the room's width
  frames(1);
  click("UVButton");
  click("FillColor");
  click("FillColor");
  ASSERT_EQ(open(), "FillColor");
  engine::Texture before = textureNow("skin");
  click("FillColorChoicesTool1");  // over the picture
  EXPECT_EQ(selected(), Instrument::Replace);
  EXPECT_TRUE(changedTexels(before, *model("skin").GetTexture()).empty());
}

// From the smallest phone to a desktop, upright and turned: the tool buttons read in the same
// order row by row, each at least 44 points and on the screen, and each family's choices, open,
// lie on the screen with targets of 44 points and cover none of the tool buttons.
TEST_F(ToolFamiliesTest, TheToolsReadInOneOrderAtEverySizeAndAllFitTheScreen) {
  const std::vector<std::string> order{"Paint",       "Shade",        "Erase",  "FillColor",
                                       "TakeColor",   "PreviousTool", "Mirror", "BackHistory",
                                       "NextHistory", "ResetCamera"};
  struct Size {
    int w, h;
    float perPoint;
  };
  for (Size s : {Size{320, 480, 1}, Size{480, 320, 1}, Size{360, 640, 1}, Size{640, 360, 1},
                 Size{1280, 720, 1}, Size{1920, 1080, 1}, Size{1170, 2532, 3}}) {
    runtime.screen() = {s.w, s.h, s.perPoint};
    frames(1);
    const std::string at = std::to_string(s.w) + "x" + std::to_string(s.h);
    Rect screen{{0, 0}, {static_cast<float>(s.w), static_cast<float>(s.h)}};
    auto onScreenAndBig = [&](const std::string& name) {
      Rect r = rectOf(name);
      EXPECT_GE(r.size.x / s.perPoint, 44.0f) << name << " at " << at;
      EXPECT_GE(r.size.y / s.perPoint, 44.0f) << name << " at " << at;
      EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max().x <= screen.max().x &&
                  r.max().y <= screen.max().y)
          << name << " leaves the screen at " << at;
      return r;
    };
    std::vector<std::pair<Rect, std::string>> buttons;
    for (const std::string& name : order) buttons.push_back({onScreenAndBig(name), name});
    // Row by row from the top, left to right in a row.
    std::sort(buttons.begin(), buttons.end(), [](const auto& a, const auto& b) {
      if (std::abs(a.first.max().y - b.first.max().y) > 1) return a.first.max().y > b.first.max().y;
      return a.first.min.x < b.first.min.x;
    });
    std::vector<std::string> read;
    for (const auto& [rect, name] : buttons) read.push_back(name);
    EXPECT_EQ(read, order) << at;
    for (const char* family : {"Paint", "Shade", "Erase", "FillColor"}) {
      click(family);
      if (open() != family) click(family);  // the first tap took the tool
      ASSERT_EQ(open(), family) << at;
      std::string strip = std::string(family) + "Choices";
      Rect r = rectOf(strip);
      EXPECT_TRUE(r.min.x >= 0 && r.min.y >= 0 && r.max().x <= screen.max().x &&
                  r.max().y <= screen.max().y)
          << strip << " leaves the screen at " << at;
      for (const auto& [button, name] : buttons)
        EXPECT_FALSE(r.min.x < button.max().x && button.min.x < r.max().x &&
                     r.min.y < button.max().y && button.min.y < r.max().y)
            << strip << " covers " << name << " at " << at;
      for (const auto& choice :
           families().families[static_cast<std::size_t>(families().OpenFamily())].choiceButtons)
        onScreenAndBig(choice.button->gameObject().name());
      click(family);
    }
  }
}

}  // namespace
