/*
 * Checks how the language is found from the locale settings. messagesLocale chooses which variable
 * decides, and it reads them through a function passed in, so the test answers from a map and
 * leaves the real environment alone. languageOf then reduces a locale name or tag to its language,
 * and is tested on its own.
 */
#include "engine/core/system_language.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// In the first three fields nullptr stands for a variable that is not set and "" for one set to
// nothing.
struct LocaleCase {
  const char* lcAll;
  const char* lcMessages;
  const char* lang;
  const char* expected;
};

TEST(SystemLanguage, TheMessagesLocaleIsTheFirstOfLcAllLcMessagesAndLangThatIsSet) {
  const LocaleCase cases[] = {
      {"ru_RU.UTF-8", "en_US.UTF-8", "en_US.UTF-8", "ru_RU.UTF-8"},
      {nullptr, "ru_UA.UTF-8", "en_GB.UTF-8", "ru_UA.UTF-8"},
      {"", "", "ru_RU.UTF-8", "ru_RU.UTF-8"},  // empty counts as not set
      {nullptr, "C", "ru_RU.UTF-8", "C"},
      {nullptr, nullptr, "de_DE@euro", "de_DE@euro"},
      {nullptr, nullptr, nullptr, ""},
  };
  for (const LocaleCase& c : cases) {
    std::map<std::string, const char*> variables{
        {"LC_ALL", c.lcAll}, {"LC_MESSAGES", c.lcMessages}, {"LANG", c.lang}};
    std::string got = engine::messagesLocale([&](const char* name) {
      auto it = variables.find(name);
      return it == variables.end() ? nullptr : it->second;
    });
    EXPECT_EQ(got, c.expected) << "LC_ALL=" << (c.lcAll ? c.lcAll : "(unset)")
                               << " LC_MESSAGES=" << (c.lcMessages ? c.lcMessages : "(unset)")
                               << " LANG=" << (c.lang ? c.lang : "(unset)");
  }
}

TEST(SystemLanguage, TheLanguageOfALocaleNameOrATagIsItsFirstPartInLowerCase) {
  // The name is cut at the first "_", "-", "." or "@", and its length is not limited: "rus" stays
  // "rus" and does not become "ru".
  const std::pair<const char*, const char*> cases[] = {
      {"ru_RU.UTF-8", "ru"}, {"ru", "ru"},          {"RU-ru", "ru"},  {"ru@latin", "ru"},
      {"ru-RU", "ru"},       {"en-US", "en"},       {"C.UTF-8", "c"}, {"POSIX", "posix"},
      {"rus", "rus"},        {"uk_UA.UTF-8", "uk"}, {"", ""},
  };
  for (auto [locale, language] : cases) EXPECT_EQ(engine::languageOf(locale), language) << locale;
}

}  // namespace
