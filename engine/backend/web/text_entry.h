#pragma once

#include "engine/core/runtime.h"

namespace engine::web {

// The on-screen keyboard of a phone for the program's text fields. While one of the scene's input
// fields is editing, a hidden text input of the page holds the focus, which brings the keyboard
// up. Keys that the browser reports as keys reach the program through SDL as on the desktop; text
// that a phone's keyboard composes arrives as the input's own text: shown in the editing field
// while it is composed, and passed on as typed text once committed.
class TextEntry {
 public:
  explicit TextEntry(Runtime& runtime);
  ~TextEntry();
  TextEntry(const TextEntry&) = delete;
  TextEntry& operator=(const TextEntry&) = delete;

  // Called after each frame: raises or lowers the keyboard as the scene's fields start or stop
  // editing.
  void follow();
  // Called from the page with what the keyboard typed.
  void typed(const char* text);
  // Called from the page with the word the keyboard is composing (empty when it is dropped).
  void composing(const char* text);

 private:
  Runtime& runtime_;
  bool editing_ = false;
};

}  // namespace engine::web
