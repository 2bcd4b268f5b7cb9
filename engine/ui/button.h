#pragma once

#include "engine/core/event.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

// Raises onClick when the pointer goes down and lifts again over the button.
class Button : public Selectable {
 public:
  using Selectable::Selectable;

  Event<> onClick;

  void pointerUp(Vec2 screenPoint, bool inside) override;
};

}  // namespace engine::ui
