#pragma once

#include <optional>

namespace engine::web {

// The browser's animation frames stop while the program rests: rest() pauses the main loop, and
// the page's next input event (pointer, touch, key, wheel, text, focus or the window's size) or a
// call of wake() brings it back. Nothing runs on the main thread in between; a sound plays on,
// on the browser's audio thread.
// With a timeout the loop also comes back by itself after that many seconds.
void rest(std::optional<float> timeoutSeconds = std::nullopt);
void wake();

}  // namespace engine::web
