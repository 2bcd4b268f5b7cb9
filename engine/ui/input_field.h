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

// A single line of text the user types into. Editing starts when the pointer goes down on the field
// and lasts while it stays the event system's selected element, until Enter or Escape. The text is
// UTF-8 and is edited a whole character at a time, so a sequence is never split. A text longer
// than the field slides left so that the caret stays in view (give the field a Mask to clip it);
// a full field takes no more characters and says so once a refused keystroke.
class InputField : public Selectable {
 public:
  using Selectable::Selectable;

  int characterLimit = 0;    // the most characters (not bytes) the text may hold; 0 for no limit
  Weak<Text> textComponent;  // shows the text
  Weak<Text> placeholder;    // shown while the text is empty
  // A thin mark shown at the caret while editing; a child of the text component's object, which
  // rests at an anchored x of 0 in the field and slides from there.
  Weak<RectTransform> caret;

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
  bool stillSelected() const;
  bool fits(std::size_t characters) const;
  // Each returns whether the text changed.
  bool type(std::string_view typed);
  bool press(KeyPress key);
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
  float scrolled_ = 0;  // canvas units the text slid left
};

}  // namespace engine::ui
