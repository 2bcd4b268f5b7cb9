#pragma once

#include "editor/camera_move.h"
#include "engine/core/component.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"
#include "program/program_ui.h"
#include "ui/help_panel.h"

namespace Program::UI {

// Desktop keys: Ctrl+Z undoes, Ctrl+Y or Ctrl+Shift+Z redoes, and B, E, I and F select the
// brush, the eraser, the eyedropper and the fill; M switches mirror painting, [ and ] change the
// brush size; Ctrl+S saves, Ctrl+O opens the load panel and Ctrl+N asks for a new texture, as
// their buttons do; + and - zoom the model or the flat view as the wheel does; Escape closes the
// open centre panel, and F1 or ? opens the list of the keys. The keys are a text field's while it
// is typed into, and wait while a centre panel that takes the keyboard (a dialog) is open, so
// that nothing behind it acts.
class KeyboardShortcuts : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  engine::ui::EventSystem* eventSystem = nullptr;
  ProgramUI* programUI = nullptr;
  Editor::CameraMove* camera = nullptr;
  HelpPanel* help = nullptr;

 protected:
  void onStart() override;
  void update() override;

 private:
  bool Typing() const;
  void Press(const engine::KeyPress& press);
  void PressWithCtrl(const engine::KeyPress& press);
  void Zoom(CenterPanel* open, float notches);
};

}  // namespace Program::UI
