#include <string>
#include <vector>

#include "palettes/palitra_panel.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using Program::Editor::Model;
using Program::UI::PalitraPanel;

// Stroke n paints texel (n, 0) with red n, so a picture tells which strokes it holds.
class HistoryTest : public EditorTest {
 protected:
  void strokeNumber(Model& m, int n) {
    m.StartWriteHistory();
    m.UpdateTexture({{n, 0}}, {engine::Color{static_cast<float>(n) / 255.0f, 0, 0, 1}});
    m.StopWriteHistory();
  }
  void undo() { PalitraPanel::History()->BackHistory(); }
  void redo() { PalitraPanel::History()->NextHistory(); }
  // The stroke numbers whose texel the texture shows painted.
  std::vector<int> shown(Model& m) {
    std::vector<int> out;
    for (int n = 1; n <= 7; ++n) {
      if (m.GetTexture()->getPixel32(n, 0).r == n) out.push_back(n);
    }
    return out;
  }
  // The stroke each record holds last (its highest painted number).
  std::vector<int> records(Model& m) {
    std::vector<int> out;
    for (const auto& story : m.GetHistory().stories()) {
      int last = 0;
      for (int n = 1; n <= 7; ++n) {
        if (story->Save->getPixel32(n, 0).r == n) last = n;
      }
      out.push_back(last);
    }
    return out;
  }
};

TEST_F(HistoryTest, UndoAndRedoStepThroughAtMostFiveRecords) {
  Model& skin = model("skin");
  struct Step {
    std::string action;
    std::vector<int> records;
    int current;
    std::vector<int> shown;
  };
  const std::vector<Step> table{
      {"stroke 1", {1}, 0, {1}},
      {"undo", {1}, 0, {1}},
      {"stroke 2", {1, 2}, 1, {1, 2}},
      {"undo", {1, 2}, 0, {1}},
      {"redo", {1, 2}, 1, {1, 2}},
      {"undo, stroke 3", {1, 3}, 1, {1, 3}},
      {"strokes 4 to 6", {1, 3, 4, 5, 6}, 4, {1, 3, 4, 5, 6}},
      {"stroke 7", {3, 4, 5, 6, 7}, 4, {1, 3, 4, 5, 6, 7}},
      {"four undos", {3, 4, 5, 6, 7}, 0, {1, 3}},
      {"undo", {3, 4, 5, 6, 7}, 0, {1, 3}},
  };
  for (const Step& step : table) {
    if (step.action == "undo") undo();
    if (step.action == "redo") redo();
    if (step.action == "stroke 1") strokeNumber(skin, 1);
    if (step.action == "stroke 2") strokeNumber(skin, 2);
    if (step.action == "undo, stroke 3") {
      undo();
      strokeNumber(skin, 3);
    }
    if (step.action == "strokes 4 to 6") {
      for (int n = 4; n <= 6; ++n) strokeNumber(skin, n);
    }
    if (step.action == "stroke 7") strokeNumber(skin, 7);
    if (step.action == "four undos") {
      for (int i = 0; i < 4; ++i) undo();
    }
    EXPECT_EQ(records(skin), step.records) << step.action;
    EXPECT_EQ(skin.GetHistory().CurrentStory(), step.current) << step.action;
    EXPECT_EQ(shown(skin), step.shown) << step.action;
  }
  EXPECT_EQ(logCount("Add"), 7);
  EXPECT_EQ(logCount("Back"), 6);  // the two undos that found nothing older wrote nothing
  EXPECT_EQ(logCount("Next"), 1);
}

TEST_F(HistoryTest, UndoActsOnTheCurrentModelOnlyAndHiddenStrokesStaySafe) {
  click("EditItem");
  strokeNumber(model("item"), 1);
  strokeNumber(model("item"), 2);
  click("EditPlayer");
  strokeNumber(model("skin"), 3);
  strokeNumber(model("skin"), 4);
  undo();
  EXPECT_EQ(shown(model("skin")), (std::vector<int>{3}));
  EXPECT_EQ(shown(model("item")), (std::vector<int>{1, 2}));
  EXPECT_EQ(model("item").GetHistory().CurrentStory(), 1);
}

TEST_F(HistoryTest, AnOpenRecordIsClosedOnceAndANewTextureStartsAFreshHistory) {
  Model& skin = model("skin");
  skin.StopWriteHistory();  // nothing open: nothing added
  skin.StartWriteHistory();
  skin.StartWriteHistory();  // ignored while open
  EXPECT_TRUE(skin.IsWriteHistory());
  skin.StopWriteHistory();
  skin.StopWriteHistory();
  EXPECT_EQ(skin.GetHistory().stories().size(), 1u);
  strokeNumber(skin, 1);
  skin.CreateNewTexture();
  undo();
  EXPECT_TRUE(skin.GetHistory().stories().empty());
  EXPECT_EQ(logCount("Back"), 0);
}

}  // namespace
