#include "options/notice.h"

#include "engine/core/log.h"
#include "options/controller_laguage.h"

namespace Program::UI {

void Notice::onEnable() {
  ControllerLaguage::EditLanguage.add(this, &Notice::Edit);
  Edit();
}

void Notice::onDisable() { ControllerLaguage::EditLanguage.remove(this, &Notice::Edit); }

void Notice::ShowPlain(const Message& plain) {
  shown_ = plain;
  warning_ = false;
  Edit();
}

void Notice::ShowWarning(const Message& warning) {
  shown_ = warning;
  warning_ = true;
  Edit();
}

void Notice::ShowFailure(FileAction action, const engine::storage::StorageError& error) {
  engine::log::error(error.what());
  ShowWarning(FailureMessage(action, error.code()));
}

void Notice::Edit() {
  text->text = ControllerLaguage::isActive() ? shown_.english : shown_.russian;
  text->color = warning_ ? warningColor : plainColor;
}

}  // namespace Program::UI
