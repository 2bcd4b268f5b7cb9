#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/weak.h"
#include "engine/input/input.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace engine::ui {

class EventSystem;

// A single line of text the user types into. Editing starts when the pointer goes down on the field
// and lasts while it stays the event system's selected element, until Enter or Escape. The text is
// UTF-8 and is edited a whole character at a time, so a sequence is never split. A text longer
// than the field slides left so that the caret stays in view (give the field a Mask to clip it);
// a full field takes no more characters and says so once a refused keystroke. Text typed or
// pasted at once that would not fit is refused whole, never cut. Ctrl+A selects the whole text,
// which the next text typed or pasted replaces; Ctrl+C copies it and Ctrl+V pastes.
class InputField : public Selectable {
 public:
  using Selectable::Selectable;

  int characterLimit = 0;    // the most characters (not bytes) the text may hold; 0 for no limit
  Weak<Text> textComponent;  // shows the text
  Weak<Text> placeholder;    // shown while the text is empty
  // A thin mark shown at the caret while editing; a child of the text component's object, which
  // rests at an anchored x of 0 in the field and slides from there.
  Weak<RectTransform> caret;
  // Optional: a mark over the text while it is all selected; a child of the text component's
  // object, anchored at its left.
  Weak<RectTransform> selectionMark;
  // Whether the whole text is selected as editing starts, so that typing replaces it.
  bool selectAllOnFocus = false;

  // Raised with the new text after each change by typing or by setText.
  Event<const std::string&> onValueChanged;
  // Raised with the text when editing ends: Enter, Escape, or the selection moving elsewhere.
  Event<const std::string&> onEndEdit;
  // Raised when typed characters were refused because the text holds characterLimit already.
  Event<> onLimitReached;
  // Raised with the text, after onEndEdit, when Enter ended editing: the user asks for what the
  // field is for (a save under the name).
  Event<const std::string&> onSubmit;

  const std::string& text() const { return text_; }
  // Replaces the text, cut to the character limit; the caret moves to the end.
  void setText(std::string text);
  void setTextWithoutNotify(std::string text);

  bool isEditing() const { return editing_; }
  // Whether the field took this frame's keys: editing, or it ended editing in this frame (on
  // Enter or Escape), so that nothing else acts on the same keys.
  bool hadKeyboardThisFrame() const;
  // Whether the whole text is selected.
  bool isAllSelected() const { return allSelected_; }
  // Makes the field the event system's selected element and starts editing, as a press on it
  // does: a panel that opens with a field to type into puts the caret there.
  void focus();
  // The caret as the number of characters before it.
  std::size_t caretPosition() const;
  void setCaretPosition(std::size_t characters);

  void pointerDown(Vec2 screenPoint) override;

 protected:
  void onEnable() override;
  void onStart() override;
  void onDisable() override;
  void update() override;

 private:
  EventSystem* eventSystem() const;
  bool stillSelected() const;
  void startEditing();
  // Whether a text of this many characters keeps the character limit.
  bool holds(std::size_t characters) const;
  // Each returns whether the text changed.
  bool type(std::string_view typed);
  bool press(KeyPress key);
  bool pressWithCtrl(KeyPress key);
  // Forgets the selection of the whole text; returns whether there was one.
  bool dropSelection();
  void replaceText(std::string text, bool notify);
  void textChanged();
  void endEdit();
  void showText() const;
  // Slides the text so that the caret lies within the field, and puts the caret mark there.
  void keepCaretInView();

  std::string text_;
  std::size_t caret_ = 0;  // a byte offset, always at a character boundary
  std::string composition_;  // the keyboard's word not yet committed, shown at the caret
  bool editing_ = false;
  bool allSelected_ = false;
  long endedInFrame_ = -1;
  float scrolled_ = 0;  // canvas units the text slid left
};

}  // namespace engine::ui
