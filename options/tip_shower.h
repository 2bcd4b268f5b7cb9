#pragma once

#include <optional>

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/math/vector.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "options/button_tip.h"

namespace Program::UI {

// Shows a button's tip beside it: after the mouse rests over it for showSeconds on the desktop,
// and on a phone when a finger holds it that long without moving away, which then is no tap. The
// tip goes when the pointer leaves, the finger lifts or the button goes.
class TipShower : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  engine::ui::EventSystem* eventSystem = nullptr;
  engine::ui::RectTransform* backing = nullptr;  // a child of a canvas, anchored at its lower left
  engine::ui::Text* label = nullptr;             // a child of backing, filling it less `inset`
  float inset = 0;
  float showSeconds = 0.5f;
  float moveTolerance = 12;  // screen pixels a held finger may move and still ask for the tip

  // The tip shown now, if any.
  const ButtonTip* Shown() const { return shown_.get(); }

 protected:
  void onStart() override;
  void update() override;

 private:
  const ButtonTip* TipAt(engine::Vec2 screenPoint) const;
  void Follow(const ButtonTip* under);
  void Show(const ButtonTip& tip);
  void Hide();

  engine::Weak<ButtonTip> waiting_;  // under the pointer, not shown yet
  engine::Weak<ButtonTip> shown_;
  double since_ = 0;         // when the pointer came to it
  engine::Weak<ButtonTip> pressed_;  // under a finger as it went down
  engine::Weak<ButtonTip> hovered_;  // under the mouse where it rests
  std::optional<engine::Vec2> hoveredAt_;
  engine::Vec2 pressedAt_;   // where a finger went down
  bool pressMoved_ = false;  // the finger went far: a drag, no long press
};

}  // namespace Program::UI
