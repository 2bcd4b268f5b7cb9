#pragma once

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "options/edit_text.h"
#include "options/notice.h"

namespace Program::UI {

// The question the editor asks before a step that would lose work (replacing a file, or a picture
// with unsaved changes): one at a time, over everything, in the language chosen. Yes does the
// step; no, or nothing, leaves everything as it was.
class Question : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  engine::GameObject* dialog = nullptr;  // shown while asking; takes every press beneath it
  Notice* text = nullptr;                // the question
  EditText* yesLabel = nullptr;          // what yes does
  engine::ui::Button* yes = nullptr;
  engine::ui::Button* no = nullptr;

  static Question* Singleton();
  // The registered one; a scene without it is wired wrong.
  static Question& Required();

  // Asks, and runs the step on yes. A question asked while another is open is not asked, and its
  // step is not done: false.
  bool Ask(const Message& question, const Message& yesText, std::function<void()> step);
  bool IsAsking() const;
  // Answers as the buttons do.
  void Answer(bool agreed);

 protected:
  void onCreate() override;
  void onDestroy() override;

 private:
  std::function<void()> pending;
};

// The question before a picture takes the place of one with changes not saved.
Message UnsavedChangesLost(const std::string& shownName);

}  // namespace Program::UI
