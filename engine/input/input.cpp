/*
 * Turns queued input events into the state that one frame sees. The queue functions only append;
 * beginFrame() clears what belonged to the last frame, then feeds events in order to apply() until
 * one has to wait. The left mouse button is replayed as a touch with its own finger id, so touches
 * and mouse share one path to the primary pointer. Keys held, buttons held and the composition
 * carry over from frame to frame.
 */
#include "engine/input/input.h"

#include <algorithm>

namespace engine {

void Input::queueTouchDown(int fingerId, Vec2 position) {
  queue_.push_back({Kind::TouchDown, fingerId, MouseButton::Left, position});
}
void Input::queueTouchMove(int fingerId, Vec2 position) {
  queue_.push_back({Kind::TouchMove, fingerId, MouseButton::Left, position});
}
void Input::queueTouchUp(int fingerId) { queue_.push_back({Kind::TouchUp, fingerId}); }
void Input::queueMouseDown(MouseButton button, Vec2 position) {
  queue_.push_back({Kind::MouseDown, 0, button, position});
}
void Input::queueMouseMove(Vec2 position) {
  queue_.push_back({Kind::MouseMove, 0, MouseButton::Left, position});
}
void Input::queueMouseUp(MouseButton button) { queue_.push_back({Kind::MouseUp, 0, button}); }
void Input::queueWheel(float steps) {
  queue_.push_back({Kind::Wheel, 0, MouseButton::Left, {}, steps});
}
void Input::queueKeyDown(KeyPress press) {
  Event e{Kind::KeyDown};
  e.key = press;
  queue_.push_back(std::move(e));
}
void Input::queueKeyUp(Key key) {
  Event e{Kind::KeyUp};
  e.key.key = key;
  queue_.push_back(std::move(e));
}
void Input::queueText(std::string utf8) {
  Event e{Kind::Text};
  e.text = std::move(utf8);
  queue_.push_back(std::move(e));
}
void Input::queueComposition(std::string utf8) {
  Event e{Kind::Composition};
  e.text = std::move(utf8);
  queue_.push_back(std::move(e));
}

void Input::queueFileDrop(std::string path) {
  Event e{Kind::FileDrop};
  e.text = std::move(path);
  queue_.push_back(std::move(e));
}

// The pointer goes stale as soon as a touch is added to or erased from the list.
Touch* Input::find(int fingerId) {
  auto it = std::find_if(touches_.begin(), touches_.end(),
                         [fingerId](const Touch& t) { return t.fingerId == fingerId; });
  return it == touches_.end() ? nullptr : &*it;
}

// find() only reads the list, so casting const away changes nothing.
const Touch* Input::findTouch(int fingerId) const {
  return const_cast<Input*>(this)->find(fingerId);
}

void Input::beginFrame() {
  // Touches that ended in the previous frame are gone now; the rest stand still until they move.
  std::erase_if(touches_, [](const Touch& t) { return t.phase == TouchPhase::Ended; });
  for (Touch& t : touches_) {
    t.phase = TouchPhase::Stationary;
    t.deltaPosition = {};
  }
  // These last one frame. pointerHeld_ is left alone, since it stays true until the primary finger
  // lifts.
  pointerDown_ = false;
  pointerUp_ = false;
  wheel_ = 0;
  keys_.clear();
  text_.clear();
  typing_.clear();
  dropped_.clear();
  while (!queue_.empty() && apply(queue_.front())) queue_.pop_front();
  // Touch moves don't set the pointer themselves; it follows the primary finger here, once the
  // frame's events are in.
  if (hasPrimary_) {
    if (const Touch* primary = find(primaryFinger_)) pointerPosition_ = primary->position;
  }
}

// A refused event stays at the front and holds back everything behind it, which keeps the order.
// With a down and an up of one finger queued together, the first frame takes the down and refuses
// the up (phase Began); the second has made the touch Stationary and takes the up; the third drops
// the touch.
bool Input::apply(const Event& e) {
  switch (e.kind) {
    case Kind::MouseDown:
      pointerIsMouse_ = true;
      if (e.button == MouseButton::Left)
        return apply({Kind::TouchDown, kMouseFinger, e.button, e.position});
      mouseHeld_[index(e.button)] = true;
      pointerPosition_ = e.position;
      return true;
    case Kind::MouseUp:
      if (e.button == MouseButton::Left) return apply({Kind::TouchUp, kMouseFinger});
      mouseHeld_[index(e.button)] = false;
      return true;
    case Kind::MouseMove:
      pointerIsMouse_ = true;
      pointerPosition_ = e.position;
      // Without the left button down there is no mouse touch, and a move only shifts the pointer.
      if (find(kMouseFinger) != nullptr)
        return apply({Kind::TouchMove, kMouseFinger, e.button, e.position});
      return true;
    case Kind::Wheel:
      wheel_ += e.steps;
      return true;
    case Kind::KeyDown:
      keys_.push_back(e.key);
      // Keys and text also go into one shared list, because keys_ and text_ apart lose their order
      // relative to each other.
      typing_.push_back({e.key, {}});
      held_[static_cast<std::size_t>(e.key.key)] = true;
      return true;
    case Kind::KeyUp:
      held_[static_cast<std::size_t>(e.key.key)] = false;
      return true;
    case Kind::Text:
      text_ += e.text;
      typing_.push_back({KeyPress{}, e.text});
      // Typed text commits the word being composed, so that word must not show any longer.
      composition_.clear();
      return true;
    case Kind::Composition:
      composition_ = e.text;
      return true;
    case Kind::FileDrop:
      dropped_.push_back(e.text);
      return true;
    case Kind::TouchDown: {
      // Left mouse presses arrive here too, under the mouse's finger id, and must not clear the
      // flag.
      if (e.fingerId != kMouseFinger) pointerIsMouse_ = false;
      if (Touch* t = find(e.fingerId)) {
        if (t->phase == TouchPhase::Ended) return false;  // lifted in this frame: down again next
        t->position = e.position;                         // a repeated down is a move
        return true;
      }
      touches_.push_back({e.fingerId, e.position, {}, TouchPhase::Began});
      if (!hasPrimary_ || find(primaryFinger_) == nullptr) {
        // The new touch is already in the list, so a size of 1 means it is alone. A finger that
        // joins others never takes over as the pointer.
        bool othersDown = touches_.size() > 1;
        if (!othersDown) {
          hasPrimary_ = true;
          primaryFinger_ = e.fingerId;
          pointerDown_ = true;
          pointerHeld_ = true;
          pointerPosition_ = e.position;
          // A snapshot: pressing or releasing a key in mid-drag doesn't alter what
          // pointerDownWith() answers.
          heldAtPointerDown_ = held_;
        }
      }
      return true;
    }
    case Kind::TouchMove: {
      Touch* t = find(e.fingerId);
      // An unknown finger's event is used up; refusing it would block the queue for good.
      if (t == nullptr) return true;
      if (t->phase == TouchPhase::Ended) return false;
      // Moves within a frame add up: x going 10, 13, 15 gives a delta of 5.
      t->deltaPosition += e.position - t->position;
      t->position = e.position;
      // A touch that began in this frame stays Began even when it moves, since TouchUp relies on
      // that phase to wait a frame.
      if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
      return true;
    }
    case Kind::TouchUp: {
      Touch* t = find(e.fingerId);
      if (t == nullptr) return true;
      if (t->phase == TouchPhase::Began) return false;  // went down in this frame: up in the next
      t->phase = TouchPhase::Ended;
      if (hasPrimary_ && primaryFinger_ == e.fingerId) {
        hasPrimary_ = false;
        pointerHeld_ = false;
        pointerUp_ = true;
        // beginFrame() no longer follows this finger once hasPrimary_ is false, so the place of
        // the lift is stored here.
        pointerPosition_ = t->position;
      }
      return true;
    }
  }
  return true;
}

}  // namespace engine
