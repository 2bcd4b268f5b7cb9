#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  Vec2 position;       // screen pixels, origin bottom-left, y up
  Vec2 deltaPosition;  // movement since the previous frame
  TouchPhase phase = TouchPhase::Began;
};

enum class MouseButton { Left, Right, Middle };

// The keys the program reacts to: the letters, the keys that edit a line of text, and those of
// the editor's shortcuts.
enum class Key {
  Unknown,
  Backspace,
  Delete,
  Left,
  Right,
  Home,
  End,
  Enter,
  Escape,
  Tab,
  Up,
  Down,
  Space,
  Plus,   // the main keyboard's + (=) key and the keypad's
  Minus,  // the main keyboard's and the keypad's
  F1,
  Question,
  A,
  B,
  C,
  D,
  E,
  F,
  G,
  H,
  I,
  J,
  K,
  L,
  M,
  N,
  O,
  P,
  Q,
  R,
  S,
  T,
  U,
  V,
  W,
  X,
  Y,
  Z,
  LeftBracket,
  RightBracket,
};
inline constexpr std::size_t kKeyCount = static_cast<std::size_t>(Key::RightBracket) + 1;

struct KeyPress {
  Key key = Key::Unknown;
  bool ctrl = false;
  bool shift = false;
  bool alt = false;
  friend bool operator==(KeyPress, KeyPress) = default;
};

// Touches and the primary pointer, as seen by one frame. Backends and scripts queue events; each
// frame takes the events that happened since the previous one. A touch that ends is still listed
// in the frame in which it ends (phase Ended) and gone in the next. A finger that goes down and up
// between two frames is seen down in one frame and up in the next, so no tap is lost.
class Input {
 public:
  // The finger id that the mouse's left button drives: the mouse is touch 0 and the primary
  // pointer.
  static constexpr int kMouseFinger = -1;

  void queueTouchDown(int fingerId, Vec2 position);
  void queueTouchMove(int fingerId, Vec2 position);
  void queueTouchUp(int fingerId);
  void queueMouseDown(MouseButton button, Vec2 position);
  void queueMouseMove(Vec2 position);
  void queueMouseUp(MouseButton button);
  void queueWheel(float steps);
  // A key went down (auto-repeat included); text typed arrives separately, as UTF-8.
  void queueKeyDown(KeyPress press);
  // A key held down lifted.
  void queueKeyUp(Key key);
  void queueText(std::string utf8);
  // The word a keyboard is composing and has not committed yet (empty: none); typed text that
  // follows commits it.
  void queueComposition(std::string utf8);
  // A file dropped on the window (or named on the command line): its path.
  void queueFileDrop(std::string path);

  // Applies the queued events that belong to the new frame.
  void beginFrame();
  // Whether events wait for a coming frame.
  bool hasQueuedEvents() const { return !queue_.empty(); }

  int touchCount() const { return static_cast<int>(touches_.size()); }
  const Touch& touch(int index) const { return touches_.at(index); }
  const std::vector<Touch>& touches() const { return touches_; }
  const Touch* findTouch(int fingerId) const;

  Vec2 pointerPosition() const { return pointerPosition_; }
  bool pointerWentDown() const { return pointerDown_; }
  bool pointerHeld() const { return pointerHeld_; }
  bool pointerWentUp() const { return pointerUp_; }

  bool mouseButtonHeld(MouseButton button) const { return mouseHeld_[index(button)]; }
  // The pointer is a mouse that moved last, not a finger: what lies under it may be shown before
  // a click.
  bool pointerIsMouse() const { return pointerIsMouse_; }
  float wheelSteps() const { return wheel_; }
  // The keys pressed and the text typed since the previous frame, in order.
  const std::vector<KeyPress>& keysPressed() const { return keys_; }
  // Whether a key is held down now.
  bool keyHeld(Key key) const { return held_[static_cast<std::size_t>(key)]; }
  // Whether the primary pointer is down, or lifts in this frame, and went down while the key was
  // held (Space held makes a drag a slide).
  bool pointerDownWith(Key key) const {
    return (pointerHeld_ || pointerUp_) && heldAtPointerDown_[static_cast<std::size_t>(key)];
  }
  const std::string& textEntered() const { return text_; }
  // Both together, as they came: a phone's keyboard may send text, a Backspace and more text
  // within one frame, and a field must apply them in that order.
  struct Keystroke {
    KeyPress key;      // Key::Unknown for typed text
    std::string text;  // the UTF-8 typed, for typed text
  };
  const std::vector<Keystroke>& typing() const { return typing_; }
  // The word being composed, until a newer one or typed text replaces it.
  const std::string& composition() const { return composition_; }
  // The files dropped since the previous frame, in order.
  const std::vector<std::string>& filesDropped() const { return dropped_; }

 private:
  enum class Kind {
    TouchDown,
    TouchMove,
    TouchUp,
    MouseDown,
    MouseMove,
    MouseUp,
    Wheel,
    KeyDown,
    KeyUp,
    Text,
    Composition,
    FileDrop
  };
  struct Event {
    Kind kind;
    int fingerId = 0;
    MouseButton button = MouseButton::Left;
    Vec2 position;
    float steps = 0;
    KeyPress key;
    std::string text;
  };
  static int index(MouseButton b) { return static_cast<int>(b); }
  // False when the event must wait for the next frame (its finger already began or ended in this
  // one).
  bool apply(const Event& event);
  Touch* find(int fingerId);

  std::deque<Event> queue_;
  bool pointerIsMouse_ = false;
  std::vector<Touch> touches_;
  int primaryFinger_ = 0;
  bool hasPrimary_ = false;
  Vec2 pointerPosition_;
  bool pointerDown_ = false;
  bool pointerHeld_ = false;
  bool pointerUp_ = false;
  bool mouseHeld_[3] = {false, false, false};
  float wheel_ = 0;
  std::vector<KeyPress> keys_;
  std::array<bool, kKeyCount> held_{};
  std::array<bool, kKeyCount> heldAtPointerDown_{};
  std::string text_;
  std::vector<Keystroke> typing_;
  std::string composition_;
  std::vector<std::string> dropped_;
};

}  // namespace engine
