#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace engine {

// The locale the desktop asks messages to be in: the first of LC_ALL, LC_MESSAGES and LANG that
// is set and not empty ("ru_RU.UTF-8"), or "" when none is.
std::string systemMessagesLocale();
// The same, reading the variables through `variable` (null for one that is not set).
std::string messagesLocale(const std::function<const char*(const char*)>& variable);

// The language of a POSIX locale name or a BCP 47 tag, in lower case: "ru" for "ru_RU.UTF-8",
// "RU-ru" and "ru@latin"; "c" for "C.UTF-8"; "" for "".
std::string languageOf(std::string_view localeOrTag);

}  // namespace engine
