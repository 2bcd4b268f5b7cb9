/*
 * Shows one message at a time in a text widget, with its colour and optional backing. Both public
 * ways of showing text, and the timed clearing, go through Show, which stores the message and
 * restarts its time; Edit then redraws from that stored state. A language switch calls Edit alone,
 * so it changes the words without prolonging the message.
 */
#include "options/notice.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "options/controller_laguage.h"
#include "program/scene_wiring.h"

namespace Program::UI {

void Notice::onCreate() { SceneReferences(*this, "scenes/widgets.cpp").Need("text", text).Check(); }

void Notice::onEnable() {
  ControllerLaguage::EditLanguage().add(this, &Notice::Edit);
  Edit();
}

void Notice::onDisable() { ControllerLaguage::EditLanguage().remove(this, &Notice::Edit); }

void Notice::ShowPlain(const Message& plain) { Show(plain, false); }

void Notice::ShowWarning(const Message& warning) { Show(warning, true); }

void Notice::Show(const Message& message, bool warning) {
  shown_ = message;
  warning_ = warning;
  shownFor_ = 0;
  Edit();
}

void Notice::update() {
  // An empty message has nothing to time out.
  if (showSeconds <= 0 || shown_ == Message{}) return;
  shownFor_ += runtime().time().deltaTime;
  if (shownFor_ >= showSeconds) {
    Show({}, false);
  } else {
    // Asks to be woken by the moment the text expires: 3 seconds allowed and 1 elapsed leaves 2.
    runtime().wakeWithin(showSeconds - shownFor_);
  }
}

void Notice::ShowFailure(FileAction action, const engine::storage::StorageError& error) {
  engine::log::error(error.what());
  ShowWarning(FailureMessage(action, error.code(), error.refused()));
}

void Notice::Edit() {
  text->text = ControllerLaguage::isActive() ? shown_.english : shown_.russian;
  text->color = warning_ ? warningColor : plainColor;
  if (backing != nullptr) backing->setActive(!text->text.empty());
  if (backing != nullptr && backingFitsText) FitBacking();
}

void Notice::FitBacking() {
  auto* box = backing->getComponent<engine::ui::RectTransform>();
  engine::ui::RectTransform* label = text->rectTransform();
  if (box == nullptr || label == nullptr) return;
  // Read once, before the first resize, so a short text later brings back the scene's height and
  // not a grown one.
  if (backingHeight_ < 0) backingHeight_ = box->sizeDelta.y;
  // With a backing 40 high and a label 30 high the margins are 10: a text needing 50 makes the
  // backing 60, one needing 20 leaves it at 40.
  float margins = box->rect().size.y - label->rect().size.y;
  box->sizeDelta.y = std::max(backingHeight_, text->preferredSize().y + margins);
}

}  // namespace Program::UI
