/*
 * Edits one line of UTF-8 text from typed keystrokes, shows it through a text component and
 * scrolls that to keep the caret visible. Editing starts with a press or focus(); update() then
 * feeds the frame's keystrokes to type() or press(), whose result says whether the text changed
 * and subscribers must hear of it. It goes on only while the event system has this object
 * selected. caret_ is a byte offset into text_ and must stay on a character boundary, while the
 * public caret position counts characters.
 */
#include "engine/ui/input_field.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/text/utf8.h"
#include "engine/ui/event_system.h"

namespace engine::ui {

namespace utf8 = text::utf8;

void InputField::setText(std::string text) { replaceText(std::move(text), true); }
void InputField::setTextWithoutNotify(std::string text) { replaceText(std::move(text), false); }

// The limit counts characters, not bytes: with a limit of 2, "éab" is cut at byte 3. Text already
// equal after the cut raises nothing, so a subscriber that sets the same value again doesn't loop.
// The caret goes to the end and the selection is dropped even then.
void InputField::replaceText(std::string text, bool notify) {
  if (characterLimit > 0) {
    text.resize(utf8::offsetOfCharacter(text, static_cast<std::size_t>(characterLimit)));
  }
  caret_ = text.size();
  allSelected_ = false;
  if (text == text_) return;
  text_ = std::move(text);
  if (notify) {
    textChanged();
  } else {
    showText();
  }
  keepCaretInView();
}

std::size_t InputField::caretPosition() const {
  return utf8::length(std::string_view(text_).substr(0, caret_));
}

void InputField::setCaretPosition(std::size_t characters) {
  caret_ = utf8::offsetOfCharacter(text_, characters);
}

void InputField::pointerDown(Vec2) { startEditing(); }

// The selection has to go with the editing: without it, the next update() would find another
// element selected and end the edit.
void InputField::focus() {
  EventSystem* events = eventSystem();
  if (events == nullptr || !interactable || !isActiveAndEnabled()) return;
  events->select(&gameObject());
  startEditing();
}

void InputField::startEditing() {
  editing_ = true;
  caret_ = text_.size();
  allSelected_ = selectAllOnFocus && !text_.empty();
  showText();
  keepCaretInView();
}

void InputField::onEnable() { showText(); }

void InputField::onStart() {
  if (RectTransform* mark = caret.get()) mark->gameObject().setActive(editing_);
  if (RectTransform* selected = selectionMark.get()) selected->gameObject().setActive(false);
}

// Switching the field off during an edit still raises onEndEdit.
void InputField::onDisable() {
  if (editing_) endEdit();
}

void InputField::keepCaretInView() {
  Text* shown = textComponent.get();
  RectTransform* rect = shown != nullptr ? shown->rectTransform() : nullptr;
  RectTransform* mark = caret.get();
  if (mark != nullptr) mark->gameObject().setActive(editing_ && !allSelected_);
  RectTransform* selected = selectionMark.get();
  if (selected != nullptr) selected->gameObject().setActive(editing_ && allSelected_);
  if (rect == nullptr) return;
  float visible = rect->rect().size.x;
  // The check also keeps the first clamp below valid, as its lower bound, at - visible + 2, must
  // not exceed at.
  if (visible < 4) return;  // not laid out yet
  // The caret stands after a word being composed.
  float at = shown->widthOf(text_.substr(0, caret_) + composition_);
  float whole = shown->widthOf(text_ + composition_);
  // The caret a little inside the right edge while typing at the end; no gap left of the text.
  scrolled_ = std::clamp(scrolled_, at - visible + 2, at);
  // Takes back scrolling that shorter text no longer needs. In a box 100 wide, a caret at 150
  // scrolls the text by 52; once the text shrinks to 120, the most allowed is 22.
  scrolled_ = std::clamp(scrolled_, 0.0f, std::max(0.0f, whole - visible + 2));
  rect->anchoredPosition.x = -scrolled_;
  if (mark != nullptr) mark->anchoredPosition.x = at;
  if (selected != nullptr) selected->sizeDelta.x = shown->widthOf(text_);
}

// Null when there is no input handler or it is of another type; the field then can't be focused or
// keep editing.
EventSystem* InputField::eventSystem() const {
  return dynamic_cast<EventSystem*>(runtime().frameInputHandler());
}

bool InputField::stillSelected() const {
  EventSystem* events = eventSystem();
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
  const Input& input = runtime().input();
  bool any = false;
  for (const Input::Keystroke& stroke : input.typing()) {
    bool changed = stroke.key.key == Key::Unknown ? type(stroke.text) : press(stroke.key);
    if (changed) textChanged();
    any = true;
    // Enter, Escape or a subscriber may have ended the edit; the frame's remaining keystrokes are
    // then dropped.
    if (!editing_) break;
  }
  if (editing_ && input.composition() != composition_) {
    composition_ = input.composition();
    showText();
    any = true;
  }
  if (any) keepCaretInView();
}

bool InputField::holds(std::size_t characters) const {
  return characterLimit <= 0 || characters <= static_cast<std::size_t>(characterLimit);
}

// Takes typed or pasted text whole or not at all. Invalid bytes and unprintable characters are
// left out before counting, so line breaks in a paste vanish.
bool InputField::type(std::string_view typed) {
  std::string accepted;
  std::size_t count = 0;
  for (std::size_t at = 0; at < typed.size();) {
    utf8::Decoded c = utf8::decodeAt(typed, at);
    if (c.valid && utf8::isPrintable(c.codePoint)) {
      accepted.append(typed.substr(at, c.length));
      ++count;
    }
    at += c.length;
  }
  if (accepted.empty()) return false;
  // Selected text is about to be replaced and doesn't count: with a limit of 5 and "hello"
  // selected, "abc" fits as 0 + 3. The selection is dropped only after this check, so refused
  // input leaves it and the text alone.
  std::size_t kept = allSelected_ ? 0 : utf8::length(text_);
  // Cut to fit, a pasted colour or name would be taken for one that was meant.
  if (!holds(kept + count)) {
    onLimitReached.raise();
    return false;
  }
  if (dropSelection()) {
    text_.clear();
    caret_ = 0;
  }
  text_.insert(caret_, accepted);
  caret_ += accepted.size();
  return true;
}

bool InputField::dropSelection() {
  bool was = allSelected_;
  allSelected_ = false;
  return was;
}

bool InputField::pressWithCtrl(KeyPress key) {
  switch (key.key) {
    case Key::A:
      allSelected_ = !text_.empty();
      caret_ = text_.size();
      return false;
    case Key::C:
      if (allSelected_) runtime().clipboard().setText(text_);
      return false;
    case Key::V:
      return type(runtime().clipboard().text());
    default:
      return false;
  }
}

// Returns true only if the text changed; moving the caret or ending the edit gives false. Ctrl
// together with Alt is not a shortcut, since AltGr may be reported that way.
bool InputField::press(KeyPress key) {
  if (key.ctrl && !key.alt) return pressWithCtrl(key);
  if (allSelected_ && (key.key == Key::Backspace || key.key == Key::Delete)) {
    dropSelection();
    text_.clear();
    caret_ = 0;
    return true;
  }
  switch (key.key) {
    // Removes a whole character, however many bytes it has. Where there is none before the caret,
    // nothing is erased and no change is reported.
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
      // From a selection, the caret goes to its start.
      caret_ = dropSelection() ? 0 : utf8::previousBoundary(text_, caret_);
      return false;
    case Key::Right:
      caret_ = dropSelection() ? text_.size() : utf8::nextBoundary(text_, caret_);
      return false;
    case Key::Home:
      dropSelection();
      caret_ = 0;
      return false;
    case Key::End:
      dropSelection();
      caret_ = text_.size();
      return false;
    // onEndEdit is raised before onSubmit, and the value is read in between, so text set by an
    // onEndEdit subscriber is what gets submitted.
    case Key::Enter: {
      endEdit();
      std::string value = text_;
      onSubmit.raise(value);
      return false;
    }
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

// Stays true for the rest of the frame in which editing ended, so later code can tell that the
// Enter or Escape was meant for the field.
bool InputField::hadKeyboardThisFrame() const {
  return editing_ || endedInFrame_ == runtime().time().frameCount;
}

// The state is cleared before the event, so subscribers find the field no longer editing. A word
// still being composed is discarded, not added to the text.
void InputField::endEdit() {
  editing_ = false;
  endedInFrame_ = runtime().time().frameCount;
  allSelected_ = false;
  if (RectTransform* selected = selectionMark.get()) selected->gameObject().setActive(false);
  if (RectTransform* mark = caret.get()) mark->gameObject().setActive(false);
  composition_.clear();
  showText();
  std::string value = text_;
  onEndEdit.raise(value);
}

// The composed word is shown at the caret but isn't part of text_: "ab" with the caret at 1 and
// "x" being composed shows "axb". It also hides the placeholder, even while text_ is empty.
void InputField::showText() const {
  std::string shownText = text_;
  if (editing_) shownText.insert(caret_, composition_);
  if (Text* shown = textComponent.get()) shown->text = shownText;
  if (Text* hint = placeholder.get()) hint->setEnabled(shownText.empty());
}

}  // namespace engine::ui
