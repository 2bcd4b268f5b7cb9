#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "options/edit_text.h"

namespace Program::UI {

// Files from outside the program: dropped on the window, or named on the command line. A PNG
// opens into the model of its size (64 × 64 the skin; 16 × 16 the item, or the block while the
// block is current); a palette file is added to the library and applied. What became of each is
// shown for a few seconds in the notice, in the chosen language.
class OutsideFiles : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  engine::GameObject* notice = nullptr;  // shown while it has something to say
  EditText* noticeText = nullptr;
  float noticeSeconds = 0;

  void Open(const std::string& path);

 protected:
  void onStart() override;
  void update() override;

 private:
  void Show(const std::string& russian, const std::string& english);

  float shownFor = 0;
};

}  // namespace Program::UI
