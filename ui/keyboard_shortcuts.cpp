#include "ui/keyboard_shortcuts.h"

#include "editor/uv.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/input_field.h"
#include "options/question.h"
#include "program/brush_size.h"
#include "program/history_button.h"
#include "program/holder.h"
#include "program/instruments.h"
#include "program/menu_panel.h"
#include "program/mirror_paint.h"
#include "program/scene_wiring.h"

namespace Program::UI {

using engine::Key;

void KeyboardShortcuts::onStart() {
  SceneReferences(*this, "scenes/editor_scene.cpp")
      .Need("eventSystem", eventSystem)
      .Need("programUI", programUI)
      .Need("camera", camera)
      .Need("help", help)
      .Check();
}

void KeyboardShortcuts::update() {
  // Typed into a name or the hex field, keys are the field's, as the same key's text is: a letter
  // chooses no tool, and Ctrl+Z does not undo a stroke behind the panel.
  if (Typing()) return;
  for (const engine::KeyPress& press : runtime().input().keysPressed()) Press(press);
}

void KeyboardShortcuts::Press(const engine::KeyPress& press) {
  // A question waits for its answer: Escape is no, and no key acts behind it.
  if (Question* question = Question::Singleton(); question != nullptr && question->IsAsking()) {
    if (press.key == Key::Escape) question->Answer(false);
    return;
  }
  CenterPanel* open = programUI->OpenedPanel();
  if (press.key == Key::Escape && !press.ctrl && !press.alt) {
    if (open != nullptr) open->ClosePanel();
    return;
  }
  if (press.key == Key::F1 || press.key == Key::Question) {
    if (open == help)
      help->ClosePanel();
    else if (open == nullptr)
      help->Open();
    return;
  }
  if (open != nullptr && open->TakesKeyboard()) return;
  if (press.ctrl && !press.alt) {
    PressWithCtrl(press);
    return;
  }
  if (press.key == Key::Plus || press.key == Key::Minus) {
    Zoom(open, press.key == Key::Plus ? 1.0f : -1.0f);
    return;
  }
  if (press.alt || press.shift) return;
  Editor::Instruments& tools = Holder<Editor::Instruments>::Required();
  if (press.key == Key::B) tools.TakePaint();
  if (press.key == Key::E) tools.TakeErase();
  if (press.key == Key::I) tools.TakeColor();
  if (press.key == Key::F) tools.TakeFillColor();
  if (press.key == Key::M) Holder<Editor::MirrorPaint>::Required().Toggle();
  if (press.key == Key::LeftBracket) Holder<Editor::BrushSize>::Required().Smaller();
  if (press.key == Key::RightBracket) Holder<Editor::BrushSize>::Required().Larger();
}

void KeyboardShortcuts::PressWithCtrl(const engine::KeyPress& press) {
  if (press.key == Key::Z && !press.shift) Holder<Editor::HistoryButton>::Required().BackHistory();
  if ((press.key == Key::Z && press.shift) || press.key == Key::Y)
    Holder<Editor::HistoryButton>::Required().NextHistory();
  if (press.shift) return;
  // Ctrl+O and Ctrl+N as a tap on the menu bar's button: the same panel opens, with its sound.
  MenuPanel& menu = MenuPanel::Required();
  // Back to the file the picture was opened from, or the save panel.
  if (press.key == Key::S) menu.SaveBack.raise();
  if (press.key == Key::O) menu.buttonLoadFile->onClick.raise();
  if (press.key == Key::N) menu.buttonNewFile->onClick.raise();
}

void KeyboardShortcuts::Zoom(CenterPanel* open, float notches) {
  if (open == nullptr) {
    camera->ZoomSteps(notches);
  } else if (auto* view = dynamic_cast<Editor::UV*>(open)) {
    view->zoom->ZoomSteps(notches);
  }
}

bool KeyboardShortcuts::Typing() const {
  engine::GameObject* selected = eventSystem->selected();
  if (selected == nullptr) return false;
  auto* field = selected->getComponent<engine::ui::InputField>();
  return field != nullptr && field->hadKeyboardThisFrame();
}

}  // namespace Program::UI
