#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "app/scene_probe.h"
#include "engine/backend/sdl/platform.h"
#include "engine/core/runtime.h"
#include "engine/ui/rect_transform.h"
#include "program/scene_index.h"
#include "scenes/assets.h"
#include "scenes/scene_list.h"
#include "tests/e2e/window_fixture.h"

namespace {

void setVariable(const char* name, const char* value) {
  if (value == nullptr)
    unsetenv(name);
  else
    setenv(name, value, 1);
}

// The save button's place on the screen in the editor laid out for this screen.
engine::ui::Rect saveButtonOn(engine::Screen screen) {
  engine::Runtime runtime;
  scenes::Assets assets(BLOCKPAINT_ASSET_DIR);
  scenes::registerScenes(runtime, assets);
  runtime.screen() = screen;
  runtime.loadSceneNow(Program::kEditorScene);
  runtime.frame(1.0f / 60);
  return app::findObject(runtime, "SaveFile")
      .getComponent<engine::ui::RectTransform>()
      ->screenRect();
}

// Where SDL's drawable is no larger than the window (X11, here SDL's offscreen video), the
// desktop's scale comes from GDK_SCALE, then QT_SCALE_FACTOR; a value that makes no sense is
// passed over. The interface is then laid out as the pixels-per-point scenario command lays it.
TEST(DesktopScaleTest, TheDesktopsScaleFromTheEnvironmentIsThePixelsPerPoint) {
  window_tests::TestDrivers drivers;
  struct Case {
    const char* gdk;
    const char* qt;
    float perPoint;
  };
  const Case cases[] = {
      {nullptr, nullptr, 1}, {"2", nullptr, 2},     {nullptr, "1.5", 1.5f}, {"2", "3", 2},
      {"lots", "1.5", 1.5f}, {"100", nullptr, 1}, {"0", "0.2", 1},
  };
  for (const Case& c : cases) {
    setVariable("GDK_SCALE", c.gdk);
    setVariable("QT_SCALE_FACTOR", c.qt);
    engine::Runtime runtime;
    engine::sdl::Platform platform(runtime, {.width = 640, .height = 360, .vsync = false});
    EXPECT_FLOAT_EQ(platform.drawableSize().pixelsPerPoint, c.perPoint)
        << (c.gdk ? c.gdk : "-") << " " << (c.qt ? c.qt : "-");
  }
  setVariable("GDK_SCALE", "2");
  setVariable("QT_SCALE_FACTOR", nullptr);
  engine::Screen scaled;
  {
    engine::Runtime runtime;
    engine::sdl::Platform platform(runtime, {.width = 640, .height = 360, .vsync = false});
    scaled = platform.drawableSize();
  }
  setVariable("GDK_SCALE", nullptr);
  engine::ui::Rect atTwo = saveButtonOn(scaled);
  engine::ui::Rect asScripted = saveButtonOn({640, 360, 2});
  engine::ui::Rect atOne = saveButtonOn({640, 360, 1});
  EXPECT_EQ(atTwo.min, asScripted.min);
  EXPECT_EQ(atTwo.size, asScripted.size);
  EXPECT_GT(atTwo.size.x, atOne.size.x * 1.2f) << "drawn larger at twice the pixels a point";
}

}  // namespace
