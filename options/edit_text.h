#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/ui/text.h"

namespace Program::UI {

// A text in both languages: shows the one the language switch selects, and follows the switch
// while it is enabled.
class EditText : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene, or by SetParams.
  engine::ui::Text* text = nullptr;
  std::string russian;
  std::string english;

  void SetParams(std::string russianText, std::string englishText);

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;

 private:
  void Edit();
};

}  // namespace Program::UI
