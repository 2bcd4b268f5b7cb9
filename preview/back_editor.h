#pragma once

#include "engine/core/component.h"
#include "engine/core/weak.h"
#include "engine/ui/button.h"

namespace Program {

// In the preview: the back button, or Escape, returns to the editor.
class BackEditor : public engine::Component {
 public:
  using Component::Component;

  engine::ui::Button* button = nullptr;  // set in the scene

 protected:
  void onStart() override;
  void onDestroy() override;
  void update() override;

 private:
  void Back();

  engine::Weak<engine::ui::Button> wired_;
};

}  // namespace Program
