#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/core/weak.h"
#include "engine/ui/image.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

// Routes the primary pointer to the widgets of the scene's canvases. The selected element is set
// when the pointer goes down on a selectable widget and cleared when it goes down anywhere else;
// it stays selected after the pointer lifts.
class EventSystem : public Component, public FrameInputHandler {
 public:
  using Component::Component;

  // How far (screen pixels) a press on a button may move before it becomes a scroll.
  float dragThreshold = 12;

  GameObject* selected() const { return selected_.get(); }
  bool hasSelection() const { return selected() != nullptr; }
  // The press under way ends without a click when the pointer lifts (a long press showed a tip).
  void cancelPress() { pressed_ = nullptr; }
  // Selects an element as a press on it would (a field that takes the keyboard), or none.
  void select(GameObject* element) { selected_ = element; }

  // The topmost image that takes presses under a screen point, on any canvas of the scene.
  Image* imageAt(Vec2 screenPoint) const;
  // The selectable widget that a press at the point would reach, if any.
  Selectable* selectableAt(Vec2 screenPoint) const;

  void handleFrameInput() override;
  void beforeRender() override { layoutCanvases(); }
  void objectShown(GameObject& object) override;
  // For code that changed the widgets between frames: the next frame's pointer meets them laid
  // out anew, not where the frame before showed them.
  void forgetLayout() { laidOutFor_.reset(); }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  void layoutCanvases();
  void handOverToScrolling(Selectable& pressed);

  // The screen the widgets were last laid out for; none before the first layout.
  std::optional<Screen> laidOutFor_;
  Weak<GameObject> selected_;
  Weak<Selectable> pressed_;
  Vec2 pressedAt_;
};

}  // namespace engine::ui
