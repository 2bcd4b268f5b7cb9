#pragma once

#include <string>

namespace engine::web {

// A strip at the top of the page, outside the program's scenes, for what the user must know
// whatever is on screen (the browser's storage failing); the program's canvas gives it room, so
// it hides nothing. Empty hides it, and the canvas takes the whole page again.
void showPageNotice(const std::string& text);

// Tells the page the program's language ("en", "ru") for the page's own texts (its loader, its
// notes), which it keeps for the next visit's start.
void tellPageLanguage(const std::string& tag);

}  // namespace engine::web
