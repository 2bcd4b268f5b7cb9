#include <string>
#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

const char* const kDialogs[] = {"PickerBody",       "SavePanelBody",     "LoadPanelBody",
                                "NewFilePanelBody", "SkinUVBody",        "ItemUVBody",
                                "BlockUVBody",      "PaletteLibraryBody"};

// Every widget that shows, and every centre panel's content when it opens, stays on the screen
// and off the other widgets' way, from a phone held upright to a large desktop window.
TEST_F(EditorTest, NoWidgetLeavesTheScreenAtPhoneAndDesktopSizes) {
  struct Size {
    int w, h;
    float perPoint;
  };
  for (auto [w, h, perPoint] :
       {Size{360, 640, 1}, Size{640, 360, 1}, Size{1080, 1920, 3}, Size{2400, 1080, 2.75f},
        Size{1280, 720, 1}, Size{1920, 1080, 1}, Size{1024, 1366, 2}, Size{480, 320, 1}}) {
    runtime.screen() = {w, h, perPoint};
    // Open panels show their content too.
    for (const char* panel : kDialogs) app::findObject(runtime, panel).setActive(true);
    frames(1);
    for (auto* image : runtime.scene()->componentsOfType<engine::ui::Image>()) {
      if (!image->isActiveAndEnabled()) continue;
      engine::ui::Rect r = image->rectTransform()->screenRect();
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

// The fixed panels must not cover each other: a press meant for one must not reach another.
TEST_F(EditorTest, ThePanelsDoNotOverlapAtPhoneAndDesktopSizes) {
  // The panels, and the last button of the menu against the way back at the end of the bar.
  const std::vector<std::vector<const char*>> groups{
      {"MenuPanel", "ToolColumn", "Slots", "BodyPanel", "ResetCamera"}, {"EditBlock", "LoadMenu"}};
  for (auto [w, h] : {std::pair{360, 640}, {640, 360}, {1280, 720}, {1920, 1080}, {480, 320}}) {
    runtime.screen() = {w, h};
    frames(1);
    for (const auto& panels : groups) {
      for (const char* a : panels) {
        for (const char* b : panels) {
          if (std::string(a) >= std::string(b)) continue;
          engine::ui::Rect ra =
              app::findObject(runtime, a).getComponent<engine::ui::RectTransform>()->screenRect();
          engine::ui::Rect rb =
              app::findObject(runtime, b).getComponent<engine::ui::RectTransform>()->screenRect();
          bool apart = ra.max().x <= rb.min.x || rb.max().x <= ra.min.x || ra.max().y <= rb.min.y ||
                       rb.max().y <= ra.min.y;
          EXPECT_TRUE(apart) << a << " and " << b << " overlap at " << w << "x" << h;
        }
      }
    }
  }
}

}  // namespace
