#pragma once

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "program/center_panel.h"

namespace Program::UI {

// The root of the editor's user interface: it admits centre panels one at a time. A panel that
// gives way (the flat view) closes for another and opens again as it was when that one closes.
class ProgramUI : public engine::Component {
 public:
  using Component::Component;

  // Opens the panel unless another centre panel (or this one) is open that does not give way; a
  // refusal says nothing.
  void OpenCenterPanel(CenterPanel& panel) {
    CenterPanel* recorded = centerPanel.get();
    if (recorded != nullptr && recorded->IsOpen()) {
      if (recorded == &panel || !recorded->GivesWay()) return;
      recorded->GiveWay();
      givenWay = recorded;
      panel.EditOpen.add(this, &ProgramUI::ReturnGivenWay);
    }
    centerPanel = &panel;
    panel.OpenPanel();
  }
  // The centre panel open now, if any.
  CenterPanel* OpenedPanel() const {
    CenterPanel* recorded = centerPanel.get();
    return recorded != nullptr && recorded->IsOpen() ? recorded : nullptr;
  }

 private:
  void ReturnGivenWay() {
    CenterPanel* recorded = centerPanel.get();
    if (recorded == nullptr || recorded->IsOpen()) return;
    recorded->EditOpen.remove(this, &ProgramUI::ReturnGivenWay);
    CenterPanel* back = givenWay.get();
    givenWay = nullptr;
    if (back != nullptr) OpenCenterPanel(*back);
  }

  engine::Weak<CenterPanel> centerPanel;
  engine::Weak<CenterPanel> givenWay;  // the panel to open again when the open one closes
};

}  // namespace Program::UI
