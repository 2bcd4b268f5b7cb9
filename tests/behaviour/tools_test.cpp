#include <cmath>
#include <functional>
#include <set>
#include <utility>
#include <vector>

#include "editor/camera_move.h"
#include "palettes/palitra_panel.h"
#include "program/recent_colors.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using engine::Color32;
using Program::UI::PalitraPanel;
using scenes::Face;

constexpr Color32 kRed{255, 0, 0, 255};

// A tool and the instruments' call that takes it, as its button does.
struct ToolTaken {
  const char* tool;
  void (Program::Editor::Instruments::*take)();
};

class ToolsTest : public EditorTest {
 protected:
  ToolsTest() { PalitraPanel::ColorList()->EditColor(engine::toColor(kRed)); }
  engine::Texture before = textureNow("skin");
};

TEST_F(ToolsTest, TheBrushWritesTheTexelUnderTheFingerOncePerFrameAndRecordsTheStroke) {
  EXPECT_EQ(logCount("2"), 1);  // the brush's start
  // Three frames across the head's front face at row 8 of its picture (file row 8 = texture row
  // 55).
  stroke({onFace("head", Face::Front, 0.05f, 0.05f), onFace("head", Face::Front, 0.55f, 0.05f),
          onFace("head", Face::Front, 0.95f, 0.05f)});
  // No line joins the frames: the texels in between stay as they were.
  EXPECT_EQ(changedTexels(before, *model("skin").GetTexture()),
            (std::set<std::pair<int, int>>{{40, 55}, {44, 55}, {47, 55}}));
  EXPECT_EQ(pixel("skin", 44, 55), kRed);
  EXPECT_EQ(strokesRecorded(), 1);
  EXPECT_EQ(model("skin").GetHistory().stories().size(), 2u);  // the picture before it, and it
}

TEST_F(ToolsTest, TheEraserWritesTransparentWhiteAndTheEyedropperPicksItOpaque) {
  // On the inner head, through the outer layer's transparent texel in front of it.
  PalitraPanel::Instrument()->TakeErase();
  stroke({onFace("headD", Face::Front, 0.4f, 0.4f)});
  EXPECT_EQ(pixel("skin", 11, 52), (Color32{255, 255, 255, 0}));
  EXPECT_EQ(strokesRecorded(), 1);

  PalitraPanel::Instrument()->TakeColor();
  engine::Texture erased = textureNow("skin");
  stroke({onFace("headD", Face::Front, 0.4f, 0.4f)});
  EXPECT_EQ(engine::toColor32(PalitraPanel::ColorList()->GetCurrentColor()),
            (Color32{255, 255, 255, 255}));
  EXPECT_TRUE(changedTexels(erased, *model("skin").GetTexture()).empty());
  EXPECT_EQ(strokesRecorded(), 1);  // the eyedropper keeps no history
}

TEST_F(ToolsTest, NothingPaintsWithoutASelectionWithTwoFingersOrFromAWidget) {
  engine::Vec2 onHead = onFace("head", Face::Front, 0.5f, 0.5f);
  auto* slot = app::findObject(runtime, "Slot3").getComponent<engine::ui::RectTransform>();
  struct Case {
    const char* name;
    std::function<void()> gesture;  // with the brush selected
  };
  const std::vector<Case> cases{
      {"no tool selected",
       [&] {
         PalitraPanel::Instrument()->TakeNone();
         stroke({onHead});
       }},
      {"a second finger down while the first is on the model",
       [&] {
         input().queueTouchDown(1, {5, 360});
         input().queueTouchDown(0, onHead);
         frames(3);
         input().queueTouchUp(0);
         input().queueTouchUp(1);
         frames(2);
       }},
      {"a finger that went down on a widget and slid onto the model",
       [&] {
         input().queueTouchDown(0, slot->screenRect().center());
         frames(1);
         input().queueTouchMove(0, onHead);
         frames(3);
         input().queueTouchUp(0);
         frames(2);
       }},
  };
  for (const Case& c : cases) {
    PalitraPanel::Instrument()->TakePaint();
    engine::Texture start = textureNow("skin");
    int records = strokesRecorded();
    c.gesture();
    EXPECT_EQ(changedTexels(start, *model("skin").GetTexture()), (std::set<std::pair<int, int>>{}))
        << c.name;
    EXPECT_EQ(strokesRecorded(), records) << c.name;
  }
}

TEST_F(ToolsTest, AFingerThatASecondOneJoinsAtOnceIsTakenBackWithoutAHistoryStep) {
  engine::Vec2 onHead = onFace("head", Face::Front, 0.5f, 0.5f);
  // A stroke kept before, so that the history has a step the take-back must leave alone.
  stroke({onFace("head", Face::Front, 0.1f, 0.1f)});
  PalitraPanel::ColorList()->EditColor({0, 0, 1, 1});
  for (const ToolTaken& c : {ToolTaken{"brush", &Program::Editor::Instruments::TakePaint},
                             ToolTaken{"fill", &Program::Editor::Instruments::TakeFillColor},
                             ToolTaken{"eraser", &Program::Editor::Instruments::TakeErase},
                             ToolTaken{"eyedropper", &Program::Editor::Instruments::TakeColor}}) {
    (PalitraPanel::Instrument()->*c.take)();
    engine::Texture start = textureNow("skin");
    auto recent = Program::UI::RecentColors::Kept().Colors();
    int records = strokesRecorded();
    // The first finger paints in its frame; the second lands two frames later, as a pinch's
    // fingers do, and both spread and lift; the first lifts last and moves alone before that.
    input().queueTouchDown(0, onHead);
    frames(1);
    bool painted = !changedTexels(start, *model("skin").GetTexture()).empty();
    bool picked =
        engine::toColor32(PalitraPanel::ColorList()->GetCurrentColor()) != Color32{0, 0, 255, 255};
    EXPECT_TRUE(painted || picked) << c.tool << " acts at once";
    frames(1);
    input().queueTouchDown(1, onHead + engine::Vec2{60, 0});
    frames(1);
    input().queueTouchMove(0, onHead - engine::Vec2{30, 0});
    input().queueTouchMove(1, onHead + engine::Vec2{90, 0});
    frames(1);
    input().queueTouchUp(1);
    frames(1);
    input().queueTouchMove(0, onFace("head", Face::Front, 0.2f, 0.7f));
    frames(2);
    input().queueTouchUp(0);
    frames(2);
    EXPECT_TRUE(changedTexels(start, *model("skin").GetTexture()).empty()) << c.tool;
    EXPECT_EQ(strokesRecorded(), records) << c.tool;
    // The first stroke's record and the picture it started from; the pinch added none.
    EXPECT_EQ(model("skin").GetHistory().stories().size(), 2u) << c.tool;
    EXPECT_EQ(engine::toColor32(PalitraPanel::ColorList()->GetCurrentColor()),
              (Color32{0, 0, 255, 255}))
        << c.tool;
    EXPECT_EQ(Program::UI::RecentColors::Kept().Colors(), recent) << c.tool;
  }
}

TEST_F(ToolsTest, ATapPaintsAndAFingerJoinedLaterKeepsItsStroke) {
  engine::Vec2 onHead = onFace("headD", Face::Front, 0.45f, 0.45f);
  // A tap: down in one frame, up in the next.
  input().queueTouchDown(0, onHead);
  input().queueTouchUp(0);
  frames(3);
  EXPECT_EQ(changedTexels(before, *model("skin").GetTexture()),
            (std::set<std::pair<int, int>>{{11, 52}}));
  EXPECT_EQ(strokesRecorded(), 1);
  // Held for half a second before a second finger comes: that was painting.
  engine::Texture tapped = textureNow("skin");
  input().queueTouchDown(0, onFace("headD", Face::Front, 0.1f, 0.6f));
  frames(30);
  input().queueTouchDown(1, {5, 360});
  frames(2);
  input().queueTouchUp(1);
  input().queueTouchUp(0);
  frames(2);
  EXPECT_EQ(changedTexels(tapped, *model("skin").GetTexture()),
            (std::set<std::pair<int, int>>{{8, 51}}));
  EXPECT_EQ(strokesRecorded(), 2);
}

// A second finger takes the stroke back while the stroke is no older than the limit the scene's
// data sets, and keeps it once it is older: the two cases lie a frame either side of that limit.
TEST_F(ToolsTest, ASecondFingerTakesTheStrokeBackOnlyWithinTheScenesLimit) {
  const float limit = assets.json("editor.json").at("tools").at("takeBackSeconds").get<float>();
  ASSERT_GT(limit, 2.0f / 60);
  const int limitFrames = static_cast<int>(std::lround(limit * 60));  // frames of 1/60 s
  engine::Vec2 onHead = onFace("headD", Face::Front, 0.45f, 0.45f);
  // A stroke kept before, so that a kept one adds one record to the history.
  stroke({onFace("head", Face::Front, 0.1f, 0.1f)});
  struct Case {
    const char* when;
    int frames;  // from the first finger's frame to the second's
    bool takenBack;
  };
  for (const Case& c : {Case{"a frame within", limitFrames - 1, true},
                        Case{"a frame after", limitFrames + 1, false}}) {
    SCOPED_TRACE(c.when);
    engine::Texture start = textureNow("skin");
    std::size_t records = model("skin").GetHistory().stories().size();
    input().queueTouchDown(0, onHead);
    frames(c.frames);
    input().queueTouchDown(1, {5, 360});
    frames(2);
    input().queueTouchUp(1);
    input().queueTouchUp(0);
    frames(2);
    std::set<std::pair<int, int>> painted;
    if (!c.takenBack) painted = {{11, 52}};
    EXPECT_EQ(changedTexels(start, *model("skin").GetTexture()), painted);
    EXPECT_EQ(model("skin").GetHistory().stories().size(), records + (c.takenBack ? 0 : 1));
  }
}

TEST_F(ToolsTest, AGestureBegunBesideTheModelTurnsTheCameraAndPaintsNothing) {
  auto& camera = *runtime.scene()->componentsOfType<Program::Editor::CameraMove>().front();
  input().queueTouchDown(0, {640, 80});  // empty space below the skin
  frames(1);
  EXPECT_TRUE(camera.IsBlock());
  input().queueTouchMove(0, onFace("head", Face::Front, 0.5f, 0.5f));
  frames(5);
  input().queueTouchUp(0);
  frames(2);
  EXPECT_FALSE(camera.IsBlock());
  EXPECT_NE(camera.Rotate().x, 0);  // the finger moved up: the pitch changed
  EXPECT_TRUE(changedTexels(before, *model("skin").GetTexture()).empty());
}

TEST_F(ToolsTest, AToolHeldStillOrWritingTheColoursTexelsHaveAsksForNoNewFrame) {
  // Inside one texel, (3, 3) of the face's 8 x 8, clear of its edges.
  engine::Vec2 onHead = onFace("head", Face::Front, 0.45f, 0.45f);
  const engine::Texture& shown = *model("skin").GetTexture();
  for (const ToolTaken& c : {ToolTaken{"brush", &Program::Editor::Instruments::TakePaint},
                             ToolTaken{"fill", &Program::Editor::Instruments::TakeFillColor},
                             ToolTaken{"eraser", &Program::Editor::Instruments::TakeErase}}) {
    (PalitraPanel::Instrument()->*c.take)();
    input().queueTouchDown(0, onHead);
    frames(1);
    // The renderer uploads and draws the texture again only when its version moved.
    std::uint64_t painted = shown.version();
    frames(30);
    EXPECT_EQ(shown.version(), painted) << c.tool << " held still";
    input().queueTouchUp(0);
    frames(2);
    // The same stroke again writes only what the texels hold already.
    stroke({onHead, onHead + engine::Vec2{1, 0}});
    EXPECT_EQ(shown.version(), painted) << c.tool << " over its own colour";
  }
}

TEST_F(ToolsTest, AStrokeYoungEnoughToBeTakenBackAsksToWakeUntilItIsNot) {
  // The program may rest while a finger is held still: the time until the stroke is kept must
  // still be counted, or a second finger much later would take it back as a pinch.
  input().queueTouchDown(0, onFace("head", Face::Front, 0.5f, 0.5f));
  frames(2);
  ASSERT_TRUE(runtime.wakeRequested().has_value());
  EXPECT_LE(*runtime.wakeRequested(), 0.35f);
  frames(20);  // 22 frames of 1/60 s: past the 0.35 s
  EXPECT_FALSE(runtime.wakeRequested().has_value());
}

}  // namespace
