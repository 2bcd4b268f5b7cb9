#pragma once

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "program/center_panel.h"

namespace Program::UI {

// The root of the editor's user interface: it admits centre panels one at a time.
class ProgramUI : public engine::Component {
 public:
  using Component::Component;

  // Opens the panel unless another centre panel (or this one) is open; a refusal says nothing.
  void OpenCenterPanel(CenterPanel& panel) {
    CenterPanel* recorded = centerPanel.get();
    if (recorded != nullptr && recorded->IsOpen()) return;
    centerPanel = &panel;
    panel.OpenPanel();
  }
  // The centre panel open now, if any.
  CenterPanel* OpenedPanel() const {
    CenterPanel* recorded = centerPanel.get();
    return recorded != nullptr && recorded->IsOpen() ? recorded : nullptr;
  }

 private:
  engine::Weak<CenterPanel> centerPanel;
};

}  // namespace Program::UI
