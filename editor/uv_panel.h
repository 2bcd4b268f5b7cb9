#pragma once

#include "engine/core/event.h"
#include "engine/core/weak.h"
#include "engine/math/vector.h"

namespace Program::Editor {

class UV;

// Opens and closes the current model's flat texture view and says whether the tools paint through
// it.
class UVPanel {
 public:
  static constexpr const char* kName = "UV view state (UVPanel)";
  static constexpr const char* kMadeBy = "the body panel, BodyPanel, in scenes/editor_panels.cpp";
  engine::Event<> EditUV;

  bool IsActive() const { return isActive; }
  // Closes any open view, then opens the current model's view with its texture.
  void Open();
  void Close();
  // The whole-number texel under the first touch on the view opened last, or (-1, -1).
  engine::Vec2 GetMousePostion() const;

  // Whether the views draw lines between the texels once they are large enough; raises EditGrid.
  bool ShowGrid() const { return showGrid; }
  void ToggleGrid() {
    showGrid = !showGrid;
    EditGrid.raise();
  }
  engine::Event<> EditGrid;

 private:
  // Closes the view opened last, if it still exists.
  void CloseCurrent();

  bool isActive = false;
  bool showGrid = true;
  engine::Weak<UV> currentUV;
};

}  // namespace Program::Editor
