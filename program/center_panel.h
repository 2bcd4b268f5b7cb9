#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace Program::UI {

// A modal panel in the middle of the screen. At most one is open at a time: ProgramUI admits them.
class CenterPanel : public engine::Component {
 public:
  using Component::Component;

  bool IsOpen() const { return isOpen; }
  void OpenPanel() {
    isOpen = true;
    OpenCallBack();
    EditOpen.raise();
  }
  void ClosePanel() {
    isOpen = false;
    CloseCallBack();
    EditOpen.raise();
  }

  // Raised after the panel opened or closed.
  engine::Event<> EditOpen;

  // Whether the editor's keys wait while the panel is open: a dialog takes the keyboard; a view
  // worked in beside the tools (the flat view, the picker) leaves it to them.
  virtual bool TakesKeyboard() const { return true; }
  // Whether the panel closes for another centre panel, to open again when that one closes; and
  // the closing that keeps what it shows for then.
  virtual bool GivesWay() const { return false; }
  virtual void GiveWay() { ClosePanel(); }

  // Shows the panel's widgets and refreshes what it shows.
  virtual void OpenCallBack() {}
  // Hides the panel's widgets.
  virtual void CloseCallBack() {}

 private:
  bool isOpen = false;
};

}  // namespace Program::UI
