#include "engine/ui/event_system.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace {

using engine::GameObject;
using engine::Vec2;

class EventSystemTest : public ::testing::Test {
 protected:
  EventSystemTest() {
    runtime.screen() = {400, 200};
    runtime.registerScene(0, [this](engine::Scene& s) {
      events = &s.createObject("events").addComponent<engine::ui::EventSystem>();
      GameObject& canvas = s.createObject("canvas");
      auto& ui = canvas.addComponent<engine::ui::Canvas>();
      ui.referenceShortSide = 100;  // canvas units = pixels / 2
      ui.maxZoom = 2;
      button =
          &addWidget(s, canvas, "button", {10, 10}, {20, 20}).addComponent<engine::ui::Button>();
      button->onClick.add([this] { ++clicks; });
      // A plain image over the button's right half: it takes the press, and it is not selectable.
      addWidget(s, canvas, "cover", {20, 10}, {10, 20});
    });
    runtime.loadSceneNow(0);
  }
  GameObject& addWidget(engine::Scene& s, GameObject& parent, const char* name, Vec2 min,
                        Vec2 size) {
    GameObject& o = s.createObject(name, &parent.transform());
    auto& rect = o.addComponent<engine::ui::RectTransform>();
    rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
    rect.anchoredPosition = min;
    rect.sizeDelta = size;
    o.addComponent<engine::ui::Image>();
    return o;
  }
  void tap(Vec2 down, Vec2 up) {
    runtime.input().queueTouchDown(0, down);
    runtime.frame(0.01f);
    runtime.input().queueTouchMove(0, up);
    runtime.input().queueTouchUp(0);
    runtime.frame(0.01f);
    runtime.frame(0.01f);
  }
  engine::Runtime runtime;
  engine::ui::EventSystem* events = nullptr;
  engine::ui::Button* button = nullptr;
  int clicks = 0;
};

TEST_F(EventSystemTest, APressSelectsAButtonAndALiftOverItClicks) {
  tap({30, 30}, {32, 30});  // screen pixels: canvas (15, 15), on the button's left half
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(events->selected(), &button->gameObject());  // still selected after the lift
  tap({30, 30}, {150, 150});                             // dragged off before lifting: no click
  EXPECT_EQ(clicks, 1);
  tap({50, 30}, {50, 30});  // on the cover: clears the selection, no click
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(events->hasSelection());
  tap({30, 30}, {30, 30});
  tap({300, 150}, {300, 150});  // empty space clears the selection too
  EXPECT_FALSE(events->hasSelection());
  EXPECT_EQ(clicks, 2);
}

TEST_F(EventSystemTest, SwitchedOffWidgetsTakeNoPresses) {
  button->gameObject().setActive(false);
  tap({30, 30}, {30, 30});
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(events->hasSelection());
}

}  // namespace
