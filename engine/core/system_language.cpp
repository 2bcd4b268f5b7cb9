#include "engine/core/system_language.h"

#include <cstdlib>

namespace engine {

std::string systemMessagesLocale() {
  return messagesLocale([](const char* name) { return std::getenv(name); });
}

std::string messagesLocale(const std::function<const char*(const char*)>& variable) {
  // POSIX's order of precedence for the messages category; an empty value counts as unset.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = variable(name);
    if (value != nullptr && *value != '\0') return value;
  }
  return "";
}

std::string languageOf(std::string_view localeOrTag) {
  std::string language(localeOrTag.substr(0, localeOrTag.find_first_of("_-.@")));
  for (char& c : language) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return language;
}

}  // namespace engine
