#include "ui/keyboard_shortcuts.h"

#include "engine/core/runtime.h"
#include "palettes/palitra_panel.h"

namespace Program::UI {

void KeyboardShortcuts::update() {
  using engine::Key;
  for (const engine::KeyPress& press : runtime().input().keysPressed()) {
    if (press.ctrl && !press.alt) {
      if (press.key == Key::Z && !press.shift) PalitraPanel::History()->BackHistory();
      if ((press.key == Key::Z && press.shift) || press.key == Key::Y) {
        PalitraPanel::History()->NextHistory();
      }
      continue;
    }
    if (press.alt || press.shift) continue;
    Editor::Instruments& tools = *PalitraPanel::Instrument();
    if (press.key == Key::B) tools.TakePaint();
    if (press.key == Key::E) tools.TakeErase();
    if (press.key == Key::I) tools.TakeColor();
    if (press.key == Key::F) tools.TakeFillColor();
    if (press.key == Key::M) PalitraPanel::Mirror()->Toggle();
  }
}

}  // namespace Program::UI
