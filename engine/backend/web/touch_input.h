#pragma once

namespace engine::web {

// Fingers on the page's canvas reach the program as SDL's finger events, as on a desktop's touch
// screen, but through listeners of the page's own: SDL's asks the page twice for the canvas's
// size, each time finding it by name, for every touch event, and a turning finger sends one every
// frame. Called once the window (and with it SDL's listeners) exists.
void takeOverTouches();

}  // namespace engine::web
