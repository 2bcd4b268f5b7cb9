#pragma once

#include <string>

#include "engine/core/component.h"
#include "options/notice.h"

namespace Program::UI {

// Files from outside the program: dropped on the window, or named on the command line. A PNG
// opens into the model of its size (64 × 64 the skin; 16 × 16 the item, or the block while the
// block is current); a palette file is added to the library and applied. What became of each is
// said on the notice for a while, in the chosen language: a file refused as a warning.
class OutsideFiles : public engine::Component {
 public:
  using Component::Component;

  Notice* notice = nullptr;  // set in the scene

  void Open(const std::string& path);

 protected:
  void onStart() override;
  void update() override;
};

}  // namespace Program::UI
