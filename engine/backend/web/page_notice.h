#pragma once

#include <string>

namespace engine::web {

// A line over the page, outside the program's scenes, for what the user must know whatever is
// on screen (the browser's storage failing); it takes no touches. Empty hides it.
void showPageNotice(const std::string& text);

}  // namespace engine::web
