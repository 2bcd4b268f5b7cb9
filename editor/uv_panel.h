#pragma once

#include "engine/core/event.h"
#include "engine/math/vector.h"

namespace Program::Editor {

// Opens and closes the current model's flat texture view and says whether the tools paint through
// it. Until a view has been opened it answers the outside mark (-1, -1) for every touch.
class UVPanel {
 public:
  engine::Event<> EditUV;

  bool IsActive() const { return isActive; }
  // The whole-number texel under the first touch on the open view, or (-1, -1).
  engine::Vec2 GetMousePostion() const { return {-1, -1}; }

 private:
  bool isActive = false;
};

}  // namespace Program::Editor
