/*
 * Drives a text input field through a live UI scene with simulated clicks, keys, typed text and
 * compositions, then checks its text, caret, labels and events. Each test builds its own scene, in
 * which listeners append what the field reports to vectors, so both the values and their order can
 * be compared. Focus has to come before typing, since a field that isn't editing ignores input.
 * Most helpers run a frame of their own; tests about order within one frame fill the input queue
 * themselves and then run a single frame.
 */
#include "engine/ui/input_field.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/text/utf8.h"
#include "tests/unit/ui_test_scene.h"

namespace {

using engine::Key;
using engine::Vec2;
using engine::ui::InputField;
using engine::ui::Rect;
using engine::ui::Text;

// Cyrillic words, spelled out so that every byte is visible.
const std::string kDom = "\xD0\xB4\xD0\xBE\xD0\xBC";   // дом
// Both words have three letters of two bytes each, so a count in characters (3) and one in bytes
// (6) can't be mistaken for each other in the caret and limit checks.
const std::string kZhuk = "\xD0\xB6\xD1\x83\xD0\xBA";  // жук

// A field as the file-save panel builds one: an image that takes presses, a text for the content
// and one for the placeholder, and a button-sized patch of screen elsewhere to click away to.
struct FieldScene {
  // A limit of 0 leaves the field unlimited, as the tests that type freely rely on.
  explicit FieldScene(int characterLimit = 0) {
    // The listeners added here keep `this`, so a FieldScene has to stay where it was constructed:
    // a copy or a move would leave them writing to the old object.
    ui.emplace([this, characterLimit](engine::Scene& scene, engine::Transform& canvas) {
      engine::GameObject& object = uitest::makeRect(scene, canvas, "Field", area);
      object.addComponent<engine::ui::Image>();
      field = &object.addComponent<InputField>();
      field->characterLimit = characterLimit;
      content = &uitest::makeFill(scene, object.transform(), "Text").addComponent<Text>();
      hint = &uitest::makeFill(scene, object.transform(), "Placeholder").addComponent<Text>();
      hint->text = "File name";
      field->textComponent = content;
      field->placeholder = hint;
      field->onValueChanged.add([this](const std::string& v) { changes.push_back(v); });
      field->onEndEdit.add([this](const std::string& v) { ends.push_back(v); });
      field->onSubmit.add([this](const std::string& v) { submits.push_back(v); });
      uitest::makeRect(scene, canvas, "Elsewhere", elsewhere).addComponent<engine::ui::Image>();
    });
  }

  // Starts editing the way a user does, by a press on the field's image; the field's own focus()
  // is tested separately.
  void focus() { ui->click(area.center()); }

  const Rect area{{100, 300}, {500, 60}};
  const Rect elsewhere{{100, 100}, {100, 100}};
  InputField* field = nullptr;
  Text* content = nullptr;
  Text* hint = nullptr;
  std::vector<std::string> changes;
  std::vector<std::string> ends;
  std::vector<std::string> submits;
  // Declared last so that it is destroyed first: the listeners inside the scene write to the
  // vectors above, which therefore outlive it. Being optional, it can be built in the
  // constructor's body and rebuilt by a test that needs another layout.
  std::optional<uitest::UiScene> ui;
};

TEST(InputField, TakesTypedTextOnlyWhileEditing) {
  FieldScene s;
  s.ui->type("ignored");
  EXPECT_EQ(s.field->text(), "");
  EXPECT_TRUE(s.hint->enabled());

  s.focus();
  EXPECT_TRUE(s.field->isEditing());
  s.ui->type("ab");
  s.ui->type(kDom);
  EXPECT_EQ(s.field->text(), "ab" + kDom);
  // The caret counts characters: two Latin letters and three Cyrillic ones make 5, although the
  // text is 8 bytes long.
  EXPECT_EQ(s.field->caretPosition(), 5u);
  EXPECT_EQ(s.content->text, s.field->text());
  EXPECT_FALSE(s.hint->enabled()) << "the placeholder shows only while the field is empty";
  EXPECT_EQ(s.changes, (std::vector<std::string>{"ab", "ab" + kDom}));
}

TEST(InputField, KeepsOnlyPrintableCharactersOfTypedText) {
  FieldScene s;
  s.focus();
  // The literal is split because a hex escape takes every hex digit after it: \x85 followed
  // directly by c would read as one escape. Besides ASCII controls it holds a control character
  // encoded in two bytes (C2 85), a byte that is never valid UTF-8 (FF) and a three-byte sequence
  // cut short (E2 82).
  s.ui->type(
      "a\tb\x01\x7F\n\r\xC2\x85"
      "c\xFF\xE2\x82"
      "d");
  EXPECT_EQ(s.field->text(), "abcd");
}

TEST(InputField, EditsWholeCharactersAroundTheCaret) {
  struct Case {
    const char* name;
    std::string typed;
    std::vector<Key> keys;
    std::string expected;
    std::size_t caret;
  };
  // Each caret is the position after the last key. In "hello", two Lefts move it from 5 to 3 and
  // Backspace removes the character before it, leaving 2; two Rights from Home put it at 2, and
  // Delete removes the character after it without moving the caret.
  const Case cases[] = {
      {"backspace over Cyrillic", kDom, {Key::Backspace}, "\xD0\xB4\xD0\xBE", 2},
      {"backspace at the start", "ab", {Key::Home, Key::Backspace}, "ab", 0},
      {"delete after home", kZhuk, {Key::Home, Key::Delete}, "\xD1\x83\xD0\xBA", 0},
      {"delete at the end", "ab", {Key::Delete}, "ab", 2},
      {"left, then backspace", "hello", {Key::Left, Key::Left, Key::Backspace}, "helo", 2},
      {"home, right, right, delete",
       "hello",
       {Key::Home, Key::Right, Key::Right, Key::Delete},
       "helo",
       2},
      {"left and right stop at the ends", kZhuk, {Key::Right, Key::Home, Key::Left}, kZhuk, 0},
      {"end after home", kZhuk, {Key::Home, Key::End}, kZhuk, 3},
  };
  for (const Case& c : cases) {
    FieldScene s;
    s.focus();
    s.ui->type(c.typed);
    for (Key key : c.keys) s.ui->key(key);
    EXPECT_EQ(s.field->text(), c.expected) << c.name;
    EXPECT_EQ(s.field->caretPosition(), c.caret) << c.name;
  }
}

TEST(InputField, InsertsAtTheCaret) {
  FieldScene s;
  s.focus();
  s.ui->type(kZhuk);
  s.ui->key(Key::Home);
  s.ui->key(Key::Right);
  s.ui->type("X");
  EXPECT_EQ(s.field->text(), "\xD0\xB6X\xD1\x83\xD0\xBA");
  // One letter precedes the X, so the caret goes from 1 to 2, while in bytes the insertion
  // happened at offset 2 and ended at 3.
  EXPECT_EQ(s.field->caretPosition(), 2u);
}

TEST(InputField, CountsTheCharacterLimitInCharacters) {
  struct Case {
    std::vector<std::string> typed;  // one entry a keystroke or paste
    std::string expected;
    int refusals;
  };
  // With a limit of 3, "a" plus a three-letter word would make 4, so the word is refused and "a"
  // stays. The first four bytes of that word are two letters, so together with "a" they make
  // exactly 3 and fit, despite being 5 bytes.
  const Case cases[] = {
      {{"a", "b", "c", "d"}, "abc", 1},
      {{kDom, kZhuk}, kDom, 1},
      {{"a", kZhuk}, "a", 1},
      {{"a" + kZhuk.substr(0, 4)}, "a\xD0\xB6\xD1\x83", 0},
      {{"abcdef"}, "", 1},  // refused whole, never cut to what fits
  };
  for (const Case& c : cases) {
    FieldScene s(3);
    int refusals = 0;
    s.field->onLimitReached.add([&refusals] { ++refusals; });
    s.focus();
    for (const std::string& typed : c.typed) s.ui->type(typed);
    EXPECT_EQ(s.field->text(), c.expected) << c.typed.front();
    EXPECT_EQ(refusals, c.refusals) << c.typed.front();
  }
  // Text set by code is treated differently from typed text: it is shortened to the limit rather
  // than refused.
  FieldScene s(2);
  s.field->setText(kZhuk);
  EXPECT_EQ(s.field->text(), "\xD0\xB6\xD1\x83") << "setText keeps the limit without splitting";
}

TEST(InputField, SelectsAllOnFocusAndReplacesTheSelectionWithWhatIsTypedOrPasted) {
  // Nine characters is exactly a hash and eight digits, so the longest colour fits and one more
  // character doesn't.
  FieldScene s(9);
  s.field->selectAllOnFocus = true;
  s.field->setTextWithoutNotify("#FF0000");
  s.field->focus();
  EXPECT_TRUE(s.field->isEditing()) << "focus starts editing without a press";
  EXPECT_TRUE(s.field->isAllSelected());
  s.ui->type("#0");
  EXPECT_EQ(s.field->text(), "#0") << "typing replaces the selected text";
  EXPECT_FALSE(s.field->isAllSelected());

  s.ui->ctrl(Key::A);
  EXPECT_TRUE(s.field->isAllSelected());
  s.ui->ctrl(Key::C);
  EXPECT_EQ(s.ui->runtime.clipboard().text(), "#0");
  s.ui->key(Key::Backspace);
  EXPECT_EQ(s.field->text(), "") << "Backspace clears a whole selection";

  s.ui->runtime.clipboard().setText("#12345678");
  s.ui->ctrl(Key::V);
  EXPECT_EQ(s.field->text(), "#12345678") << "a paste as long as the limit is taken";
  int refusals = 0;
  // Added only now, so the count covers just the refusals below and not the pastes already made.
  s.field->onLimitReached.add([&refusals] { ++refusals; });
  // Selecting everything frees all nine places, yet the eleven pasted characters still exceed
  // them. The refusal has to come before the selection is deleted, or the old text would be lost.
  s.ui->ctrl(Key::A);
  s.ui->runtime.clipboard().setText("#1234567890");
  s.ui->ctrl(Key::V);
  EXPECT_EQ(s.field->text(), "#12345678") << "a longer paste is refused, not cut";
  EXPECT_EQ(refusals, 1);
  // Home also drops the selection. Were it still there, the x would replace the whole text instead
  // of being a tenth character that is refused.
  s.ui->key(Key::Home);
  s.ui->type("x");
  EXPECT_EQ(s.field->text(), "#12345678") << "the full field keeps its text";
  EXPECT_EQ(refusals, 2);
}

TEST(InputField, EndsEditingOnEnterEscapeOrAClickElsewhere) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing; each gets the fresh
    // scene of its case as an argument.
    void (*end)(FieldScene&);
    bool submits;  // Enter alone asks for the field's action
  };
  const Case cases[] = {
      {"enter", [](FieldScene& s) { s.ui->key(Key::Enter); }, true},
      {"escape", [](FieldScene& s) { s.ui->key(Key::Escape); }, false},
      {"click elsewhere", [](FieldScene& s) { s.ui->click(s.elsewhere.center()); }, false},
      {"click on nothing", [](FieldScene& s) { s.ui->click({1000, 600}); }, false},
  };
  for (const Case& c : cases) {
    FieldScene s;
    s.focus();
    s.ui->type("skin");
    c.end(s);
    EXPECT_FALSE(s.field->isEditing()) << c.name;
    EXPECT_EQ(s.ends, (std::vector<std::string>{"skin"})) << c.name;
    EXPECT_EQ(s.submits, c.submits ? std::vector<std::string>{"skin"} : std::vector<std::string>{})
        << c.name;
    // Input after the end must neither change the text nor report a second end, so the count of
    // ends is checked again below.
    s.ui->type("more");
    s.ui->key(Key::Backspace);
    EXPECT_EQ(s.field->text(), "skin") << c.name << ": edited after the end";
    EXPECT_EQ(s.ends.size(), 1u) << c.name;
  }
}

TEST(InputField, TypingAndEnterInOneFrameKeepTheirOrder) {
  FieldScene s;
  s.focus();
  // Everything is queued before the one frame runs. The first Backspace turns "ab" into "a", Enter
  // ends editing with that, and the second Backspace comes too late to remove anything.
  s.ui->runtime.input().queueText("ab");
  s.ui->runtime.input().queueKeyDown({Key::Backspace});
  s.ui->runtime.input().queueKeyDown({Key::Enter});
  s.ui->runtime.input().queueKeyDown({Key::Backspace});
  s.ui->frame();
  EXPECT_EQ(s.field->text(), "a");
  EXPECT_EQ(s.changes, (std::vector<std::string>{"ab", "a"}));
  EXPECT_EQ(s.ends, (std::vector<std::string>{"a"}));
}

// What a phone's keyboard sends when it corrects a word: text, Backspaces and text again, all in
// one frame; and a desktop's, where a letter's key comes before the text it types.
TEST(InputField, KeysAndTextInOneFrameApplyInTheOrderTheyCame) {
  struct Stroke {
    Key key;  // Key::Unknown: the text below
    const char* text;
  };
  const struct {
    const char* what;
    std::vector<Stroke> strokes;
    std::string result;
  } cases[] = {
      {"ab, Backspace, c", {{Key::Unknown, "ab"}, {Key::Backspace, ""}, {Key::Unknown, "c"}}, "ac"},
      {"a replaced word",
       {{Key::Unknown, "teh"},
        {Key::Backspace, ""},
        {Key::Backspace, ""},
        {Key::Backspace, ""},
        {Key::Unknown, "the"}},
       "the"},
      {"keys before text",
       {{Key::A, ""},
        {Key::Unknown, "a"},
        {Key::B, ""},
        {Key::Unknown, "b"},
        {Key::Left, ""},
        {Key::Unknown, "x"}},
       "axb"},
      {"Home then text",
       {{Key::Unknown, "end"}, {Key::Home, ""}, {Key::Unknown, "the "}},
       "the end"},
  };
  // Handling all the text before all the keys, or the reverse, would fail here: "ab", Backspace,
  // "c" would give "ab" if both texts went in first, instead of "ac".
  for (const auto& c : cases) {
    FieldScene s;
    s.focus();
    for (const Stroke& stroke : c.strokes) {
      if (stroke.key == Key::Unknown)
        s.ui->runtime.input().queueText(stroke.text);
      else
        s.ui->runtime.input().queueKeyDown({stroke.key});
    }
    s.ui->frame();
    EXPECT_EQ(s.field->text(), c.result) << c.what;
  }
}

TEST(InputField, ShowsTheWordBeingComposedAtTheCaretUntilItIsCommitted) {
  FieldScene s;
  engine::Input& input = s.ui->runtime.input();
  s.focus();
  s.ui->type("ab");
  s.ui->key(Key::Left);
  // A phone keyboard composes "дом" one letter at a time between a and b, then commits it.
  for (std::size_t letters = 1; letters <= 3; ++letters) {
    // Every update carries the whole word so far, 2, 4 and then 6 bytes, and replaces the previous
    // one instead of adding to it.
    input.queueComposition(kDom.substr(0, 2 * letters));
    s.ui->frame();
    EXPECT_EQ(s.content->text, "a" + kDom.substr(0, 2 * letters) + "b") << letters;
    EXPECT_EQ(s.field->text(), "ab") << "a composition is not the field's text yet";
  }
  // No empty composition is queued first, so the commit itself has to end the composed word's
  // display.
  input.queueText(kDom);
  s.ui->frame();
  EXPECT_EQ(s.field->text(), "a" + kDom + "b");
  EXPECT_EQ(s.content->text, s.field->text()) << "committed, the word shows once";
  // Composing raises no change event: the three intermediate states are absent, and only the typed
  // text and the commit are reported.
  EXPECT_EQ(s.changes, (std::vector<std::string>{"ab", "a" + kDom + "b"}));

  // A word dropped before it is committed leaves nothing.
  input.queueComposition(kZhuk);
  s.ui->frame();
  input.queueComposition("");
  s.ui->frame();
  EXPECT_EQ(s.content->text, s.field->text());
}

TEST(InputField, AComposedWordShowsOnAnEmptyFieldAndGoesWhenEditingEnds) {
  FieldScene s;
  engine::Input& input = s.ui->runtime.input();
  s.focus();
  input.queueComposition(kZhuk);
  s.ui->frame();
  EXPECT_EQ(s.content->text, kZhuk);
  EXPECT_FALSE(s.hint->enabled()) << "the placeholder gives way to the composed word";
  // Escape discards the unfinished word instead of committing it, so the field is empty again and
  // no change is reported.
  s.ui->key(Key::Escape);
  EXPECT_EQ(s.content->text, "");
  EXPECT_TRUE(s.hint->enabled());
  EXPECT_TRUE(s.changes.empty());
}

TEST(InputField, SetTextNotifiesUnlessSilent) {
  FieldScene s;
  s.field->setTextWithoutNotify("quiet");
  EXPECT_EQ(s.content->text, "quiet");
  EXPECT_TRUE(s.changes.empty());
  s.field->setText("loud");
  // Setting the text it already has is not a change, so one event is expected from the two calls.
  s.field->setText("loud");
  EXPECT_EQ(s.changes, (std::vector<std::string>{"loud"}));
  s.field->setText("");
  EXPECT_TRUE(s.hint->enabled());
}

// A text longer than the field slides left so that the caret, at the end where one types, stays
// inside the field, and slides back when the caret goes home; the caret mark shows only while
// editing.
TEST(InputField, SlidesALongTextToKeepTheCaretInView) {
  FieldScene s;
  engine::ui::Image* mark = nullptr;
  s.ui.reset();
  // Rebuilds the scene with a caret mark and left-aligned text, which the usual one lacks. This
  // field gets no listeners and no placeholder, so only its geometry can be checked.
  s.ui.emplace([&](engine::Scene& scene, engine::Transform& canvas) {
    engine::GameObject& object = uitest::makeRect(scene, canvas, "Field", s.area);
    object.addComponent<engine::ui::Image>();
    s.field = &object.addComponent<InputField>();
    s.content = &uitest::makeFill(scene, object.transform(), "Text").addComponent<Text>();
    s.content->alignment = engine::ui::TextAlignment::Left;
    s.field->textComponent = s.content;
    // The mark is a child of the text, so it moves along when the text slides.
    engine::GameObject& caret =
        uitest::makeRect(scene, s.content->transform(), "Caret", {{0, 0}, {2, 30}});
    mark = &caret.addComponent<engine::ui::Image>();
    s.field->caret = caret.getComponent<engine::ui::RectTransform>();
    uitest::makeRect(scene, canvas, "Elsewhere", s.elsewhere).addComponent<engine::ui::Image>();
  });
  // Reads the mark's left edge on screen afresh at each call, since typing, Home and sliding all
  // move it.
  auto caretX = [&] { return mark->rectTransform()->screenRect().min.x; };
  EXPECT_FALSE(mark->gameObject().activeSelf());
  s.focus();
  EXPECT_TRUE(mark->gameObject().activeSelf());
  s.ui->type("short");
  EXPECT_EQ(s.content->rectTransform()->anchoredPosition.x, 0) << "a text that fits stays put";
  EXPECT_GT(caretX(), s.area.min.x);
  s.ui->type(std::string(60, 'W'));
  // Guards the premise: if sixty wide letters still fitted in the 500 units of the field, the
  // checks below would say nothing about sliding.
  ASSERT_GT(s.content->widthOf(s.field->text()), s.area.size.x) << "the text outgrew the field";
  EXPECT_LT(s.content->rectTransform()->anchoredPosition.x, 0);
  EXPECT_GE(caretX(), s.area.min.x);
  EXPECT_LE(caretX(), s.area.max().x);
  // With the caret back at the first character the slide must be undone completely, which puts the
  // mark at the field's left edge, give or take one unit.
  s.ui->key(Key::Home);
  EXPECT_EQ(s.content->rectTransform()->anchoredPosition.x, 0);
  EXPECT_NEAR(caretX(), s.area.min.x, 1);
  s.ui->click(s.elsewhere.center());
  EXPECT_FALSE(mark->gameObject().activeSelf());
}

}  // namespace
