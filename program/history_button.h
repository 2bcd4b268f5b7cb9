#pragma once

#include "engine/core/event.h"

namespace Program::Editor {

// The undo and redo events, raised by the tool panel's buttons.
class HistoryButton {
 public:
  static constexpr const char* kName = "undo and redo events (HistoryButton)";
  static constexpr const char* kMadeBy =
      "the tool panel, PalitraPanel, in scenes/editor_panels.cpp";
  engine::Event<> HistoryNext;
  engine::Event<> HistoryBack;

  void BackHistory() { HistoryBack.raise(); }
  void NextHistory() { HistoryNext.raise(); }
};

}  // namespace Program::Editor
