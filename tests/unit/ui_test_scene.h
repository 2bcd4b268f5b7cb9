#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/core/runtime.h"
#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace uitest {

// The build's copy of the interface font, loaded once for all tests.
inline const std::shared_ptr<engine::text::Font>& dejaVuSans() {
  static const auto font =
      engine::text::Font::fromFile(std::string(BLOCKPAINT_ASSET_DIR) + "/fonts/DejaVuSans.ttf");
  return font;
}

// A rectangle placed in screen pixels: on the default 1280 x 720 screen the canvas scale is 1, so
// canvas units are pixels.
inline engine::GameObject& makeRect(engine::Scene& scene, engine::Transform& parent,
                                    std::string name, engine::ui::Rect place) {
  engine::GameObject& object = scene.createObject(std::move(name), &parent);
  auto& rect = object.addComponent<engine::ui::RectTransform>();
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  rect.anchoredPosition = place.min;
  rect.sizeDelta = place.size;
  return object;
}

// A rectangle that fills its parent, for parts of a widget.
inline engine::GameObject& makeFill(engine::Scene& scene, engine::Transform& parent,
                                    std::string name) {
  engine::GameObject& object = scene.createObject(std::move(name), &parent);
  auto& rect = object.addComponent<engine::ui::RectTransform>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 1};
  rect.sizeDelta = {0, 0};
  return object;
}

// A running scene with a canvas and an event system, driven by queued input one frame at a time,
// the way the program drives its scenes. The builder makes the widgets under the canvas.
class UiScene {
 public:
  template <class Build>
  explicit UiScene(Build build) {
    engine::ui::Text::setDefaultFont(dejaVuSans());
    runtime.registerScene(0, [build](engine::Scene& scene) {
      engine::GameObject& canvas = scene.createObject("Canvas");
      canvas.addComponent<engine::ui::Canvas>().referenceShortSide = 720;  // zoom 1 at 1280 x 720
      scene.createObject("EventSystem").addComponent<engine::ui::EventSystem>();
      build(scene, canvas.transform());
    });
    runtime.loadSceneNow(0);
    frame();
  }

  void frame() { runtime.frame(1.0f / 60); }

  void press(engine::Vec2 at) {
    runtime.input().queueMouseDown(engine::MouseButton::Left, at);
    frame();
  }
  void drag(engine::Vec2 to) {
    runtime.input().queueMouseMove(to);
    frame();
  }
  void release() {
    runtime.input().queueMouseUp(engine::MouseButton::Left);
    frame();
  }
  void click(engine::Vec2 at) {
    press(at);
    release();
  }
  void type(std::string utf8) {
    runtime.input().queueText(std::move(utf8));
    frame();
  }
  void key(engine::Key key) {
    runtime.input().queueKeyDown({key});
    frame();
  }
  void ctrl(engine::Key key) {
    runtime.input().queueKeyDown({key, true});
    frame();
  }

  engine::Runtime runtime;
};

}  // namespace uitest
