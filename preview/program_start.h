#pragma once

#include "engine/core/component.h"
#include "program/program_ui.h"

namespace Program {

// The editor scene's start-up: puts a skin carried back from the preview onto the skin model.
class ProgramStart : public engine::Component {
 public:
  using Component::Component;

  UI::ProgramUI* programUI = nullptr;  // set in the scene

  static ProgramStart* Singleton();

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;
};

}  // namespace Program
