#include "engine/ui/input_field.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/text/utf8.h"
#include "engine/ui/event_system.h"

namespace engine::ui {

namespace utf8 = text::utf8;

void InputField::setText(std::string text) { replaceText(std::move(text), true); }
void InputField::setTextWithoutNotify(std::string text) { replaceText(std::move(text), false); }

void InputField::replaceText(std::string text, bool notify) {
  if (characterLimit > 0) {
    text.resize(utf8::offsetOfCharacter(text, static_cast<std::size_t>(characterLimit)));
  }
  caret_ = text.size();
  if (text == text_) return;
  text_ = std::move(text);
  if (notify) {
    textChanged();
  } else {
    showText();
  }
}

std::size_t InputField::caretPosition() const {
  return utf8::length(std::string_view(text_).substr(0, caret_));
}

void InputField::setCaretPosition(std::size_t characters) {
  caret_ = utf8::offsetOfCharacter(text_, characters);
}

void InputField::pointerDown(Vec2) {
  editing_ = true;
  caret_ = text_.size();
}

void InputField::onEnable() { showText(); }

void InputField::onDisable() {
  if (editing_) endEdit();
}

bool InputField::stillSelected() const {
  auto* events = dynamic_cast<EventSystem*>(runtime().frameInputHandler());
  return interactable && events != nullptr && events->selected() == &gameObject();
}

void InputField::update() {
  if (!editing_) return;
  if (!stillSelected()) {
    endEdit();
    return;
  }
  // In the order they came: "ab", Backspace, "c" is "ac". The key of a letter comes before the
  // text it types and does nothing itself.
  for (const Input::Keystroke& stroke : runtime().input().typing()) {
    bool changed = stroke.key.key == Key::Unknown ? type(stroke.text) : press(stroke.key);
    if (changed) textChanged();
    if (!editing_) break;
  }
}

bool InputField::fits(std::size_t characters) const {
  return characterLimit <= 0 || characters < static_cast<std::size_t>(characterLimit);
}

bool InputField::type(std::string_view typed) {
  std::size_t characters = utf8::length(text_);
  std::string accepted;
  for (std::size_t at = 0; at < typed.size() && fits(characters);) {
    utf8::Decoded c = utf8::decodeAt(typed, at);
    if (c.valid && utf8::isPrintable(c.codePoint)) {
      accepted.append(typed.substr(at, c.length));
      ++characters;
    }
    at += c.length;
  }
  text_.insert(caret_, accepted);
  caret_ += accepted.size();
  return !accepted.empty();
}

bool InputField::press(KeyPress key) {
  switch (key.key) {
    case Key::Backspace: {
      std::size_t start = utf8::previousBoundary(text_, caret_);
      text_.erase(start, caret_ - start);
      bool erased = start != caret_;
      caret_ = start;
      return erased;
    }
    case Key::Delete: {
      std::size_t end = utf8::nextBoundary(text_, caret_);
      text_.erase(caret_, end - caret_);
      return end != caret_;
    }
    case Key::Left:
      caret_ = utf8::previousBoundary(text_, caret_);
      return false;
    case Key::Right:
      caret_ = utf8::nextBoundary(text_, caret_);
      return false;
    case Key::Home:
      caret_ = 0;
      return false;
    case Key::End:
      caret_ = text_.size();
      return false;
    case Key::Enter:
    case Key::Escape:
      endEdit();
      return false;
    default:
      return false;
  }
}

void InputField::textChanged() {
  showText();
  // A copy, so that a subscriber that sets the text does not change what later ones see.
  std::string value = text_;
  onValueChanged.raise(value);
}

void InputField::endEdit() {
  editing_ = false;
  std::string value = text_;
  onEndEdit.raise(value);
}

void InputField::showText() const {
  if (Text* shown = textComponent.get()) shown->text = text_;
  if (Text* hint = placeholder.get()) hint->setEnabled(text_.empty());
}

}  // namespace engine::ui
