#pragma once

#include "engine/core/event.h"

namespace Program::Editor {

// Whether the brush, the eraser and the fill also write every texel's mirror; raises EditMirror
// after it changes.
class MirrorPaint {
 public:
  static constexpr const char* kName = "mirror painting switch (MirrorPaint)";
  static constexpr const char* kMadeBy =
      "the tool panel, PalitraPanel, in scenes/editor_panels.cpp";
  engine::Event<> EditMirror;

  bool IsOn() const { return isOn; }
  void Toggle() {
    isOn = !isOn;
    EditMirror.raise();
  }

 private:
  bool isOn = false;
};

}  // namespace Program::Editor
