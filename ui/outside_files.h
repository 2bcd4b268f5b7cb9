#pragma once

#include <string>

#include "engine/core/component.h"
#include "options/notice.h"
#include "program/program_ui.h"

namespace Program::UI {

// Files from outside the program: dropped on the window, or named on the command line. A PNG
// opens into the model of its size (64 × 64 the skin; 16 × 16 the item, or the block while the
// block is current); a palette file is added to the library and applied. What became of each is
// said on the notice for a while, in the chosen language: a file refused as a warning. The notice
// stands over everything, so a centre panel opened after it takes it away: the user has moved on,
// and it would hide the panel's top row.
class OutsideFiles : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  Notice* notice = nullptr;
  ProgramUI* programUI = nullptr;

  void Open(const std::string& path);

 protected:
  void onStart() override;
  void update() override;

 private:
  engine::Weak<CenterPanel> openBefore_;  // the centre panel open at the last frame
};

}  // namespace Program::UI
