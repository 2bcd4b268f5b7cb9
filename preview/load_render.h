#pragma once

#include "engine/core/component.h"

namespace Program {

// In the editor: when the body panel's preview button asks, hands the skin's picture to the
// preview scene and loads it. Always the skin's, whichever model is being painted.
class LoadRender : public engine::Component {
 public:
  using Component::Component;

 protected:
  void onStart() override;

 private:
  void Load();
};

}  // namespace Program
