/*
 * Turns a release over an interactable button into a click.
 */
#include "engine/ui/button.h"

namespace engine::ui {

void Button::pointerUp(Vec2, bool inside) {
  if (inside && interactable) onClick.raise();
}

}  // namespace engine::ui
