/*
 * Drains SDL's event queue and queues what it finds as touches, mouse actions, keys, text and file
 * drops on the runtime's input. pump() may first set the runtime's screen to the window's drawable
 * size, because handle() converts positions with that screen, and then passes events on in the
 * order SDL gives them. The finger map ties the moves and the release of a touch to its press. Two
 * flags outlast the loop: an exposure stays noted until the caller takes it, a user gesture for
 * good.
 */
#include "engine/backend/sdl/event_pump.h"

#include <algorithm>
#include <memory>
#include <optional>
#include <string>

#include "engine/backend/sdl/typed_text_event.h"

namespace engine::sdl {

namespace {

// The order of the tests decides: a Latin letter that the layout types wins over the key's place,
// and places are tried before the symbols in the switch. The arithmetic needs Key's letters to run
// on from A without gaps: SDLK_c is SDLK_a + 2 and gives Key::A + 2. Keys without a counterpart
// give none, and handle() then queues nothing for them.
std::optional<Key> toKey(const SDL_Keysym& key) {
  if (key.sym >= SDLK_a && key.sym <= SDLK_z) {
    return static_cast<Key>(static_cast<int>(Key::A) + (key.sym - SDLK_a));
  }
  // Letters by their place on the keyboard when the layout types other letters (Cyrillic, say),
  // so that shortcuts such as Ctrl+Z work in every layout.
  if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z && key.sym > 0x7f) {
    return static_cast<Key>(static_cast<int>(Key::A) + (key.scancode - SDL_SCANCODE_A));
  }
  // The brackets by their place too: other layouts type letters there.
  if (key.scancode == SDL_SCANCODE_LEFTBRACKET) return Key::LeftBracket;
  if (key.scancode == SDL_SCANCODE_RIGHTBRACKET) return Key::RightBracket;
  switch (key.sym) {
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Enter;
    case SDLK_ESCAPE:
      return Key::Escape;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_SPACE:
      return Key::Space;
    // SDL's symbol is the one the key has without Shift, so the US key that types + arrives as
    // SDLK_EQUALS; it counts as Plus with or without Shift.
    case SDLK_PLUS:
    case SDLK_EQUALS:
    case SDLK_KP_PLUS:
      return Key::Plus;
    case SDLK_MINUS:
    case SDLK_KP_MINUS:
      return Key::Minus;
    case SDLK_F1:
      return Key::F1;
    case SDLK_QUESTION:
      return Key::Question;
    // On a US layout "?" arrives as the slash key with Shift held, since the symbol ignores Shift;
    // a plain slash is no key here.
    case SDLK_SLASH:
      return (key.mod & KMOD_SHIFT) != 0 ? std::optional(Key::Question) : std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<MouseButton> toButton(Uint8 button) {
  switch (button) {
    case SDL_BUTTON_LEFT:
      return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    default:
      return std::nullopt;
  }
}

}  // namespace

EventPump::EventPump(Runtime& runtime, const Window& window, bool screenFollowsWindow)
    : runtime_(runtime), window_(window), screenFollowsWindow_(screenFollowsWindow) {
  // Fingers are read as fingers: the mouse events SDL would make of them would only be skipped
  // (unless the environment asks for them, so the skipping stays).
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
}

bool EventPump::pump() {
  // Must come before the loop: fromWindowPoint() and fromFinger() scale by the runtime's screen,
  // so an old size would misplace the positions after a resize.
  if (screenFollowsWindow_) runtime_.screen() = window_.drawableSize();
  SDL_Event event;
  bool any = false;
  while (SDL_PollEvent(&event) != 0) {
    handle(event);
    any = true;
  }
  return any;
}

// Window points run from the top-left; a point names the pixel whose centre it marks.
Vec2 EventPump::fromWindowPoint(float x, float y) const {
  // With a window of 640x360 points and a screen of 1280x720, point (0, 0) becomes (0.5 * 2, 359.5
  // * 2) = (1, 719), near the top because y is turned over. A window without an area gives a
  // default position instead of a division by zero.
  Vec2 points = window_.pointSize();
  const Screen& screen = runtime_.screen();
  if (points.x <= 0 || points.y <= 0) return {};
  return {(x + 0.5f) * static_cast<float>(screen.width) / points.x,
          (points.y - y - 0.5f) * static_cast<float>(screen.height) / points.y};
}

// Finger positions are shares of the window, from the top-left.
Vec2 EventPump::fromFinger(const SDL_TouchFingerEvent& finger) const {
  const Screen& screen = runtime_.screen();
  // On a 1280x720 screen, a finger at (0.25, 0.25) lands at (320, 540).
  return {finger.x * static_cast<float>(screen.width),
          (1 - finger.y) * static_cast<float>(screen.height)};
}

// Gives a finger its id, or the one it already has if its press comes twice. Ids are reused once a
// finger lifts: with 0, 1 and 2 down, lifting 1 makes the next new finger 1 again.
int EventPump::fingerDown(const SDL_TouchFingerEvent& finger) {
  auto key = std::make_pair(finger.touchId, finger.fingerId);
  if (auto known = fingers_.find(key); known != fingers_.end()) return known->second;
  int id = 0;  // the smallest that no finger down has
  auto taken = [this](int candidate) {
    return std::any_of(fingers_.begin(), fingers_.end(),
                       [candidate](const auto& entry) { return entry.second == candidate; });
  };
  while (taken(id)) ++id;
  fingers_.emplace(key, id);
  return id;
}

void EventPump::handle(const SDL_Event& event) {
  Input& input = runtime_.input();
  switch (event.type) {
    case SDL_QUIT:
      runtime_.quit();
      break;
    case SDL_WINDOWEVENT:
      // Only noted here; it stays set over further pumps until takeExposed() clears it.
      if (event.window.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
      break;
    case SDL_FINGERDOWN:
      if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;
      sawUserGesture_ = true;
      input.queueTouchDown(fingerDown(event.tfinger), fromFinger(event.tfinger));
      break;
    case SDL_FINGERMOTION: {
      // A finger whose press was not taken, such as one SDL makes up from the mouse, is not in the
      // map, so its moves and its release are passed over.
      auto known = fingers_.find({event.tfinger.touchId, event.tfinger.fingerId});
      if (known != fingers_.end()) input.queueTouchMove(known->second, fromFinger(event.tfinger));
      break;
    }
    case SDL_FINGERUP: {
      auto known = fingers_.find({event.tfinger.touchId, event.tfinger.fingerId});
      if (known == fingers_.end()) break;
      // The release carries no position of its own, so the finger is first moved to where it
      // lifted. The entry is erased last, because both calls read the id from it.
      input.queueTouchMove(known->second, fromFinger(event.tfinger));
      input.queueTouchUp(known->second);
      fingers_.erase(known);
      break;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      auto button = toButton(event.button.button);
      if (event.button.which == SDL_TOUCH_MOUSEID || !button) break;
      if (event.type == SDL_MOUSEBUTTONUP) {
        input.queueMouseUp(*button);
      } else {
        sawUserGesture_ = true;
        input.queueMouseDown(*button, fromWindowPoint(static_cast<float>(event.button.x),
                                                      static_cast<float>(event.button.y)));
      }
      break;
    }
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) break;
      input.queueMouseMove(
          fromWindowPoint(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
      break;
    case SDL_MOUSEWHEEL:
      if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
      // A flipped wheel reports the opposite sign, which is turned back here. preciseY keeps the
      // fractions of a step that touchpads and fine wheels send.
      input.queueWheel(event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.preciseY
                                                                       : event.wheel.preciseY);
      break;
    case SDL_KEYDOWN:
      // Counts before the key is looked up, so a key that toKey() does not know is a gesture too.
      sawUserGesture_ = true;
      if (auto key = toKey(event.key.keysym)) {
        Uint16 mod = event.key.keysym.mod;
        input.queueKeyDown(
            {*key, (mod & KMOD_CTRL) != 0, (mod & KMOD_SHIFT) != 0, (mod & KMOD_ALT) != 0});
      }
      break;
    case SDL_KEYUP:
      if (auto key = toKey(event.key.keysym)) input.queueKeyUp(*key);
      break;
    case SDL_USEREVENT:
      if (event.user.code == kTypedTextCode) {
        // Takes over the string that pushTypedText() released into the event, so it is freed once
        // its text is queued. User events with other codes are left alone, as their data may be
        // something else.
        std::unique_ptr<std::string> text(static_cast<std::string*>(event.user.data1));
        input.queueText(*text);
      }
      break;
    case SDL_TEXTINPUT:
      input.queueText(event.text.text);
      break;
    case SDL_DROPFILE:
      if (event.drop.file != nullptr) {
        // SDL hands the file name over to the receiver of the event, so it is freed here, and only
        // after it has been queued.
        input.queueFileDrop(event.drop.file);
        SDL_free(event.drop.file);
      }
      break;
    default:
      break;
  }
}

}  // namespace engine::sdl
