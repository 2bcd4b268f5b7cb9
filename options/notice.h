#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/graphics/color.h"
#include "engine/ui/text.h"
#include "program/storage_message.h"

namespace Program::UI {

// A panel's line of information: a plain text (a folder's path, what was done), or a warning in a
// colour of its own so that it is not taken for the usual text; each in the language chosen.
// Follows the language switch while enabled.
class Notice : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  engine::ui::Text* text = nullptr;
  engine::Color plainColor;
  engine::Color warningColor;
  // Optional: shown while there is something to read (a backing that makes it legible).
  engine::GameObject* backing = nullptr;
  // The backing grows from its height in the scene to hold every line of a long text, away from
  // its pivot (down from a note at the top), so that no line spills over what lies beside it.
  bool backingFitsText = false;
  // How long a text stays before the notice empties itself; 0: until the next one.
  float showSeconds = 0;

  void ShowPlain(const Message& plain);
  // A text that reads the same in both languages.
  void ShowPlain(const std::string& plain) { ShowPlain(Message{plain, plain}); }
  void ShowWarning(const Message& warning);
  // The one way the program's panels answer a storage failure: the log gets the error's own words,
  // the user what did not happen and why.
  void ShowFailure(FileAction action, const engine::storage::StorageError& error);

  bool IsWarning() const { return warning_; }
  const Message& Shown() const { return shown_; }

 protected:
  void onCreate() override;
  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void Show(const Message& message, bool warning);
  void Edit();
  void FitBacking();

  Message shown_;
  float backingHeight_ = -1;  // the backing's height in the scene, once read
  bool warning_ = false;
  float shownFor_ = 0;
};

}  // namespace Program::UI
