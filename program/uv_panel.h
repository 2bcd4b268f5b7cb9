#pragma once

#include "engine/core/event.h"

namespace Program::Editor {

// The UV mode: whether a flat view of a model's texture is open, so that the tools paint through
// it instead of on the model, and whether the views draw lines between the texels. The views tell
// it as they open and shut and show the grid switch; UVMode opens and closes them.
class UVPanel {
 public:
  static constexpr const char* kName = "UV view state (UVPanel)";
  static constexpr const char* kMadeBy = "the body panel, BodyPanel, in scenes/editor_panels.cpp";

  // Raised after the UV mode went on or off.
  engine::Event<> EditUV;

  bool IsActive() const { return isActive; }
  // Set by a view as it opens (true) and shuts (false).
  void SetActive(bool value) {
    if (isActive == value) return;
    isActive = value;
    EditUV.raise();
  }

  // Whether the views draw lines between the texels once they are large enough; raises EditGrid.
  bool ShowGrid() const { return showGrid; }
  void ToggleGrid() {
    showGrid = !showGrid;
    EditGrid.raise();
  }
  engine::Event<> EditGrid;

  // Whether the views outline the rectangles of the model's faces; raises EditFaces.
  bool ShowFaces() const { return showFaces; }
  void ToggleFaces() {
    showFaces = !showFaces;
    EditFaces.raise();
  }
  engine::Event<> EditFaces;

 private:
  bool isActive = false;
  bool showGrid = true;
  bool showFaces = false;
};

}  // namespace Program::Editor
