#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/system_language.h"
#include "engine/ui/button.h"
#include "options/option_object.h"

namespace Program::UI {

// The interface language, a setting: false Russian, true English. The choice is the whole run's;
// EditLanguage tells the texts to show it.
class ControllerLaguage : public Option::OptionObject {
 public:
  using OptionObject::OptionObject;

  engine::ui::Button* button = nullptr;  // set in the scene; none where only the file needs it

  static inline engine::Event<> EditLanguage;
  static bool isActive() { return isActive_; }
  // The language of a run before any stored choice: Russian where the system's language (a locale
  // name or a language tag) is Russian, English elsewhere. The program calls it once as it starts.
  static void StartIn(std::string_view systemLanguage) {
    isActive_ = engine::languageOf(systemLanguage) != "ru";
    EditLanguage.raise();
  }

  Option::Boxed GetOption() const override { return Option::Boxed(isActive_); }
  void SetOption(const Option::Boxed& option) override {
    isActive_ = option.boolean();
    EditLanguage.raise();
  }

 protected:
  void onStart() override {
    if (button != nullptr) button->onClick.add([this] { Edit(); });
    EditLanguage.raise();
  }

 private:
  void Edit() {
    isActive_ = !isActive_;
    EditLanguage.raise();
  }

  static inline bool isActive_ = false;
};

}  // namespace Program::UI
