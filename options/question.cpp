/*
 * Runs a yes/no dialog around one stored step. Ask stores the step and opens the dialog, and
 * Answer, called by either button or by other code, closes it and runs the step only on yes.
 * Whether a question is open is read from the dialog's own active state, so there is no separate
 * flag to keep in step.
 */
#include "options/question.h"

#include "engine/core/game_object.h"
#include "program/scene_wiring.h"
#include "program/singleton.h"

namespace Program::UI {

using Registration = Program::Singleton<Question>;

Question* Question::Singleton() { return Registration::Get(); }

Question& Question::Required() { return Registration::Required("Question", "scenes/widgets.cpp"); }

void Question::onCreate() {
  if (!Registration::Register(*this)) return;
  SceneReferences(*this, "scenes/widgets.cpp")
      .Need("dialog", dialog)
      .Need("text", text)
      .Need("yesLabel", yesLabel)
      .Need("yes", yes)
      .Need("no", no)
      .Check();
  yes->onClick.add([this] { Answer(true); });
  no->onClick.add([this] { Answer(false); });
  dialog->setActive(false);
}

void Question::onDestroy() { Registration::Unregister(*this); }

bool Question::IsAsking() const { return dialog->activeSelf(); }

bool Question::Ask(const Message& question, const Message& yesText, std::function<void()> step) {
  if (IsAsking()) return false;
  pending = std::move(step);
  text->ShowPlain(question);
  yesLabel->SetParams(yesText.russian, yesText.english);
  dialog->setActive(true);
  return true;
}

void Question::Answer(bool agreed) {
  // A second answer to the same question finds the dialog closed and does nothing.
  if (!IsAsking()) return;
  dialog->setActive(false);
  // The step is taken out and the dialog closed before it runs, so a step may itself call Ask
  // without being refused or having its new pending step cleared.
  std::function<void()> step = std::move(pending);
  pending = nullptr;
  if (agreed && step) step();
}

Message UnsavedChangesLost(const std::string& shownName) {
  return {"Открыть " + shownName + "? Несохранённые изменения этой модели пропадут.",
          "Open " + shownName + "? The changes not saved in this model are lost."};
}

}  // namespace Program::UI
