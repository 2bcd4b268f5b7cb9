#pragma once

#include "engine/math/vector.h"

namespace Program::Editor {

// Opens and closes the current model's flat view; whether one is open shows in UVPanel, which the
// views keep up to date.
class UVMode {
 public:
  UVMode() = delete;

  // Closes the open view, if any, then opens the current model's view with its texture; while
  // another centre panel is open the view is refused and the mode stays off.
  static void Open();
  static void Close();
  // The whole-number texel under the first touch on the open view, or (-1, -1) with none open.
  static engine::Vec2 GetMousePostion();
};

}  // namespace Program::Editor
