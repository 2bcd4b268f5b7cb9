#pragma once

#include <string>

namespace engine::web {

// The language the browser puts first among the user's (navigator.languages, "ru-RU"), or "" when
// it names none.
std::string browserLanguage();

}  // namespace engine::web
