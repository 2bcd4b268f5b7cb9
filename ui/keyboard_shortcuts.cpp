#include "ui/keyboard_shortcuts.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/input_field.h"
#include "program/brush_size.h"
#include "program/history_button.h"
#include "program/holder.h"
#include "program/instruments.h"
#include "program/mirror_paint.h"
#include "program/scene_wiring.h"

namespace Program::UI {

void KeyboardShortcuts::onStart() {
  SceneReferences(*this, "scenes/editor_scene.cpp").Need("eventSystem", eventSystem).Check();
}

void KeyboardShortcuts::update() {
  using engine::Key;
  // Typed into a name or the hex field, keys are the field's, as the same key's text is: a letter
  // chooses no tool, and Ctrl+Z does not undo a stroke behind the panel.
  if (Typing()) return;
  for (const engine::KeyPress& press : runtime().input().keysPressed()) {
    if (press.ctrl && !press.alt) {
      if (press.key == Key::Z && !press.shift)
        Holder<Editor::HistoryButton>::Required().BackHistory();
      if ((press.key == Key::Z && press.shift) || press.key == Key::Y) {
        Holder<Editor::HistoryButton>::Required().NextHistory();
      }
      continue;
    }
    if (press.alt || press.shift) continue;
    Editor::Instruments& tools = Holder<Editor::Instruments>::Required();
    if (press.key == Key::B) tools.TakePaint();
    if (press.key == Key::E) tools.TakeErase();
    if (press.key == Key::I) tools.TakeColor();
    if (press.key == Key::F) tools.TakeFillColor();
    if (press.key == Key::M) Holder<Editor::MirrorPaint>::Required().Toggle();
    if (press.key == Key::LeftBracket) Holder<Editor::BrushSize>::Required().Smaller();
    if (press.key == Key::RightBracket) Holder<Editor::BrushSize>::Required().Larger();
  }
}

bool KeyboardShortcuts::Typing() const {
  engine::GameObject* selected = eventSystem->selected();
  if (selected == nullptr) return false;
  auto* field = selected->getComponent<engine::ui::InputField>();
  return field != nullptr && field->isEditing();
}

}  // namespace Program::UI
