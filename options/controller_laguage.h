#pragma once

#include <string_view>

#include "engine/core/event.h"
#include "engine/core/run_state.h"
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

  static engine::Event<>& EditLanguage() { return run().EditLanguage; }
  static bool isActive() { return run().isActive; }
  // The language of a run before any stored choice: Russian where the system's language (a locale
  // name or a language tag) is Russian, English elsewhere. The program calls it once as it starts.
  static void StartIn(std::string_view systemLanguage) {
    run().isActive = engine::languageOf(systemLanguage) != "ru";
    EditLanguage().raise();
  }

  Option::Boxed GetOption() const override { return Option::Boxed(isActive()); }
  void SetOption(const Option::Boxed& option) override {
    run().isActive = option.boolean();
    EditLanguage().raise();
  }

 protected:
  void onStart() override {
    if (button != nullptr) button->onClick.add([this] { Edit(); });
    EditLanguage().raise();
  }

 private:
  // The run's language, kept in the run's state.
  struct Chosen {
    bool isActive = false;
    engine::Event<> EditLanguage;
  };
  static Chosen& run() { return engine::RunState::Current().get<Chosen>(); }

  void Edit() {
    run().isActive = !run().isActive;
    EditLanguage().raise();
  }
};

}  // namespace Program::UI
