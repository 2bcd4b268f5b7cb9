#include "engine/backend/web/browser_language.h"

#include <emscripten.h>

#include <cstdlib>

namespace engine::web {

namespace {

// The JavaScript inside is not C++: the formatter must leave it alone.
// clang-format off
EM_JS(char*, firstBrowserLanguage, (), {
  const languages = navigator.languages && navigator.languages.length ? navigator.languages
                                                                        : [navigator.language];
  return allocateUTF8(String(languages[0] || ""));
});
// clang-format on

}  // namespace

std::string browserLanguage() {
  char* language = firstBrowserLanguage();
  std::string result = language != nullptr ? language : "";
  std::free(language);
  return result;
}

}  // namespace engine::web
