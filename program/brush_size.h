#pragma once

#include <algorithm>

#include "engine/core/event.h"

namespace Program::Editor {

// How many texels across the brush, the eraser and the shading brushes paint: 1, 2 or 3. Raises
// EditSize after it changes.
class BrushSize {
 public:
  static constexpr const char* kName = "brush size (BrushSize)";
  static constexpr const char* kMadeBy =
      "the tool panel, PalitraPanel, in scenes/editor_panels.cpp";
  static constexpr int kSmallest = 1;
  static constexpr int kLargest = 3;
  engine::Event<> EditSize;

  int Size() const { return size; }
  void Set(int texels) {
    texels = std::clamp(texels, kSmallest, kLargest);
    if (texels == size) return;
    size = texels;
    EditSize.raise();
  }
  void Smaller() { Set(size - 1); }
  void Larger() { Set(size + 1); }

 private:
  int size = kSmallest;
};

}  // namespace Program::Editor
