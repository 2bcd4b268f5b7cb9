/*
 * Checks which texels the brush, the eraser and the eyedropper change, and which colour slots they
 * touch. The fixture builds one item with a blank picture and puts the slots, the mirror switch
 * and the brush size into holders, where the tools find them without being passed them. A test
 * calls a tool on the item, then compares the whole picture with a map of expected texels, so a
 * stray write fails as surely as a missing one. Slot changes are logged as text in the same
 * fixture.
 */
#include "editor/tool_actions.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "editor/item.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "program/brush_size.h"
#include "program/color_palitra.h"
#include "program/holder.h"
#include "program/mirror_paint.h"
#include "scenes/texel_mirrors.h"
#include "tests/printers.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Vec2Int;
using Program::Holder;
using Program::Editor::Item;
using Program::Editor::MirrorPaint;
using Program::UI::ColorPalitra;

using Texels = std::map<std::pair<int, int>, Color32>;

// What a tool does to a model, with only the shared state beside it: no panel, no slot widget,
// and a scene that never comes to life, so nothing of the editor's wiring is asked for.
class ToolActionsTest : public ::testing::Test {
 protected:
  ToolActionsTest() {
    item.mirror = scenes::pictureMirror(16, 16);
    item.CreateNewTexture();  // 16 × 16, transparent black
    slots.SetSlots(3);
    // 128 / 255 comes back as byte 128, the alpha the brush cases expect.
    slots.SetColor(0, {1, 0, 0, 128 / 255.0f});
    slots.SetColor(1, {0, 0, 1, 1});
    // Added after the starting colours are set, so those do not appear in the log.
    slots.EditSlotColor.add([this](int slot) { notices += "c" + std::to_string(slot); });
  }
  // The holders outlive the fixture object, so they are emptied here for the next test to make its
  // own.
  ~ToolActionsTest() override {
    Holder<ColorPalitra>::Drop();
    Holder<MirrorPaint>::Drop();
    Holder<Program::Editor::BrushSize>::Drop();
  }

  // Every texel that is no longer transparent black, with its colour.
  Texels written() const {
    Texels out;
    const engine::Texture& texture = *item.GetTexture();
    for (int y = 0; y < texture.height(); ++y) {
      for (int x = 0; x < texture.width(); ++x) {
        Color32 c = texture.getPixel32(x, y);
        // Erased texels count as written: {255, 255, 255, 0} is just as transparent but differs
        // from {0, 0, 0, 0}.
        if (c != Color32{0, 0, 0, 0}) out[{x, y}] = c;
      }
    }
    return out;
  }

  // Declaration order matters: the scene is built from the runtime, and the item from the scene.
  engine::Runtime runtime;
  engine::Scene scene{runtime, 1};
  Item& item = scene.createObject("item").addComponent<Item>();
  ColorPalitra& slots = Holder<ColorPalitra>::Make();
  MirrorPaint& mirror = Holder<MirrorPaint>::Make();
  // No test sets a size; the expected single texels rely on the one it starts with.
  Program::Editor::BrushSize& brushSize = Holder<Program::Editor::BrushSize>::Make();
  std::string notices;
};

TEST_F(ToolActionsTest, TheBrushAndTheEraserWriteTheirColourWhereTheyAreAndAtTheMirror) {
  using Program::Editor::EraseSquare;
  using Program::Editor::PaintSquare;
  struct Case {
    const char* what;
    std::function<void()> act;
    Texels want;
  };
  const std::vector<Case> cases{
      {"the brush with the first slot, its alpha too",
       [this] {
         PaintSquare(item, {3, 4});
       },
       {{{3, 4}, {255, 0, 0, 128}}}},
      {"the brush with the second slot selected",
       [this] {
         slots.Take(1);
         PaintSquare(item, {15, 15});
       },
       {{{15, 15}, {0, 0, 255, 255}}}},
      {"the brush mirrored across the picture's vertical centre line",
       [this] {
         // On a picture 16 wide, column x pairs with 15 - x, so 2 also writes 13.
         mirror.Toggle();
         PaintSquare(item, {2, 5});
       },
       {{{2, 5}, {255, 0, 0, 128}}, {{13, 5}, {255, 0, 0, 128}}}},
      {"the eraser, transparent white",
       [this] {
         EraseSquare(item, {0, 9});
       },
       {{{0, 9}, {255, 255, 255, 0}}}},
      {"the eraser mirrored",
       [this] {
         mirror.Toggle();
         EraseSquare(item, {15, 0});
       },
       {{{15, 0}, {255, 255, 255, 0}}, {{0, 0}, {255, 255, 255, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    item.CreateNewTexture();
    // Toggle only flips, so a mirror left on by the previous case must be checked for first.
    if (mirror.IsOn()) mirror.Toggle();
    slots.Take(0);
    // Cleared after the resets, so that only the action's own notices count.
    notices.clear();
    c.act();
    EXPECT_EQ(written(), c.want);
    EXPECT_EQ(notices, "");  // writing the picture leaves the slots as they were
  }
}

TEST_F(ToolActionsTest, TheEyedropperPutsTheTexelOpaqueIntoTheSelectedSlotOnly) {
  item.GetTexture()->setPixel(7, 7, engine::toColor(Color32{10, 20, 30, 40}));
  slots.Take(1);
  Program::Editor::PickPixel(item, {7, 7});
  // A single notice, for slot 1, also shows that selecting the slot raised none.
  EXPECT_EQ(notices, "c1");
  EXPECT_EQ(engine::toColor32(slots.GetColor(1)), (Color32{10, 20, 30, 255}));
  EXPECT_EQ(engine::toColor32(slots.GetColor(0)), (Color32{255, 0, 0, 128}));
  EXPECT_EQ(written(), (Texels{{{7, 7}, {10, 20, 30, 40}}}));  // the picture stays as it was
}

}  // namespace
