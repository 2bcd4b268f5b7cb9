#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "palettes/palitra_panel.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using Program::Editor::Model;
using Program::UI::PalitraPanel;

// Stroke n paints texel (n mod 64, n / 64) with red n and green 7, so a picture tells which
// strokes it holds.
class HistoryTest : public EditorTest {
 protected:
  static constexpr int kStrokes = 101;
  static engine::Vec2Int texelOf(int n) { return {n % 64, n / 64}; }
  static bool holds(const engine::Texture& picture, int n) {
    engine::Color32 c = picture.getPixel32(texelOf(n).x, texelOf(n).y);
    return c.r == n && c.g == 7;
  }
  void strokeNumber(Model& m, int n) {
    m.StartWriteHistory();
    m.UpdateTexture({texelOf(n)},
                    {engine::Color{static_cast<float>(n) / 255.0f, 7.0f / 255.0f, 0, 1}});
    m.StopWriteHistory();
  }
  void undo() { PalitraPanel::History()->BackHistory(); }
  void redo() { PalitraPanel::History()->NextHistory(); }
  // The stroke numbers whose texel the texture shows painted.
  std::vector<int> shown(Model& m) {
    std::vector<int> out;
    for (int n = 1; n <= kStrokes; ++n) {
      if (holds(*m.GetTexture(), n)) out.push_back(n);
    }
    return out;
  }
  // The stroke each record holds last (its highest painted number).
  std::vector<int> records(Model& m) {
    std::vector<int> out;
    for (const auto& story : m.GetHistory().stories()) {
      int last = 0;
      for (int n = 1; n <= kStrokes; ++n) {
        if (holds(*story->Save, n)) last = n;
      }
      out.push_back(last);
    }
    return out;
  }
  static std::vector<int> numbers(int from, int to) {
    std::vector<int> out;
    for (int n = from; n <= to; ++n) out.push_back(n);
    return out;
  }
};

TEST_F(HistoryTest, UndoAndRedoStepThroughTheRecords) {
  Model& skin = model("skin");
  enum class Action { Stroke, Undo, Redo };
  struct Step {
    Action action;
    int stroke;  // the stroke's number, for Action::Stroke
    std::vector<int> records;
    int current;
    std::vector<int> shown;
  };
  // A record that holds none of the strokes is the picture the first stroke started from.
  const std::vector<Step> table{
      {Action::Stroke, 1, {0, 1}, 1, {1}},
      {Action::Undo, 0, {0, 1}, 0, {}},  // the first stroke is undone too
      {Action::Undo, 0, {0, 1}, 0, {}},  // nothing older: nothing changes
      {Action::Redo, 0, {0, 1}, 1, {1}},
      {Action::Stroke, 2, {0, 1, 2}, 2, {1, 2}},
      {Action::Undo, 0, {0, 1, 2}, 1, {1}},
      {Action::Redo, 0, {0, 1, 2}, 2, {1, 2}},
      {Action::Undo, 0, {0, 1, 2}, 1, {1}},
      {Action::Stroke, 3, {0, 1, 3}, 2, {1, 3}},  // the undone stroke 2 is dropped
      {Action::Stroke, 4, {0, 1, 3, 4}, 3, {1, 3, 4}},
      {Action::Stroke, 5, {0, 1, 3, 4, 5}, 4, {1, 3, 4, 5}},
      {Action::Undo, 0, {0, 1, 3, 4, 5}, 3, {1, 3, 4}},
      {Action::Undo, 0, {0, 1, 3, 4, 5}, 2, {1, 3}},
      {Action::Undo, 0, {0, 1, 3, 4, 5}, 1, {1}},
      {Action::Undo, 0, {0, 1, 3, 4, 5}, 0, {}},
      {Action::Undo, 0, {0, 1, 3, 4, 5}, 0, {}},  // nothing older: nothing changes
      {Action::Redo, 0, {0, 1, 3, 4, 5}, 1, {1}},
  };
  std::vector<int> shownBefore;
  for (std::size_t row = 0; row < table.size(); ++row) {
    const Step& step = table[row];
    engine::Texture before = textureNow("skin");
    switch (step.action) {
      case Action::Stroke:
        strokeNumber(skin, step.stroke);
        break;
      case Action::Undo:
        undo();
        break;
      case Action::Redo:
        redo();
        break;
    }
    EXPECT_EQ(records(skin), step.records) << "row " << row;
    EXPECT_EQ(skin.GetHistory().CurrentStory(), step.current) << "row " << row;
    EXPECT_EQ(shown(skin), step.shown) << "row " << row;
    // Only the texels of the strokes that came or went changed, nothing else in the picture.
    std::set<std::pair<int, int>> changing;
    for (int n = 1; n <= 5; ++n) {
      bool was = std::find(shownBefore.begin(), shownBefore.end(), n) != shownBefore.end();
      bool is = std::find(step.shown.begin(), step.shown.end(), n) != step.shown.end();
      if (was != is) changing.insert({texelOf(n).x, texelOf(n).y});
    }
    EXPECT_EQ(changedTexels(before, *skin.GetTexture()), changing) << "row " << row;
    shownBefore = step.shown;
  }
  // The diagnostic lines: a record added, an undo and a redo that moved.
  EXPECT_EQ(logCount("Add"), 5);
  EXPECT_EQ(logCount("Back"), 7);  // the two undos that found nothing older wrote nothing
  EXPECT_EQ(logCount("Next"), 3);
}

// A model keeps 100 records: the picture its history starts from and 99 strokes, all of which
// undo reaches; the 100th stroke drops that first picture, and then 99 undos reach stroke 1.
TEST_F(HistoryTest, AHundredRecordsAreKeptAndOneMoreDropsTheOldest) {
  Model& skin = model("skin");
  for (int n = 1; n <= 99; ++n) strokeNumber(skin, n);
  EXPECT_EQ(records(skin), numbers(0, 99));
  EXPECT_EQ(skin.GetHistory().CurrentStory(), 99);

  strokeNumber(skin, 100);
  EXPECT_EQ(records(skin), numbers(1, 100));
  EXPECT_EQ(skin.GetHistory().CurrentStory(), 99);

  for (int step = 0; step < 99; ++step) undo();
  EXPECT_EQ(shown(skin), (std::vector<int>{1}));
  EXPECT_EQ(skin.GetHistory().CurrentStory(), 0);
  undo();  // nothing older
  EXPECT_EQ(shown(skin), (std::vector<int>{1}));
  redo();
  EXPECT_EQ(shown(skin), (std::vector<int>{1, 2}));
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
  EXPECT_EQ(model("item").GetHistory().CurrentStory(), 2);
}

TEST_F(HistoryTest, AnOpenRecordIsClosedOnceAndANewTextureStartsAFreshHistory) {
  Model& skin = model("skin");
  skin.StopWriteHistory();  // nothing open: nothing added
  skin.StartWriteHistory();
  skin.StartWriteHistory();  // ignored while open
  EXPECT_TRUE(skin.IsWriteHistory());
  skin.StopWriteHistory();
  skin.StopWriteHistory();
  EXPECT_EQ(skin.GetHistory().stories().size(), 2u);  // the picture before it, and its own
  strokeNumber(skin, 1);
  skin.CreateNewTexture();
  undo();
  EXPECT_TRUE(skin.GetHistory().stories().empty());
  EXPECT_EQ(logCount("Back"), 0);
}

}  // namespace
