#include "engine/backend/web/text_entry.h"

#include <emscripten.h>

#include <algorithm>

#include "engine/backend/sdl/typed_text_event.h"
#include "engine/backend/web/main_loop_rest.h"
#include "engine/ui/input_field.h"

namespace engine::web {

namespace {

TextEntry* instance = nullptr;

// Module.blockpaintEditing also lets a tap on the canvas focus the input from inside the touch's
// own handler, which browsers that raise a keyboard only for a gesture (Safari) want.
// The JavaScript inside is not C++: the formatter must leave it alone.
// clang-format off
EM_JS(void, createTextInput, (), {
  const input = document.createElement("input");
  input.id = "blockpaint-text-entry";
  input.type = "text";
  input.autocomplete = "off";
  input.setAttribute("autocapitalize", "off");
  input.setAttribute("autocorrect", "off");
  input.spellcheck = false;
  // 16px keeps phones from zooming into it; it stays out of sight and out of the way of touches.
  input.style.cssText = "position:fixed;left:0;bottom:0;width:1px;height:1px;opacity:0;" +
                        "font-size:16px;border:0;padding:0;pointer-events:none";
  document.body.appendChild(input);
  let composing = false;
  const hand = function(to, value) {
    const text = allocateUTF8(value);
    to(text);
    _free(text);
  };
  // A word being composed is shown as it grows; committed, it arrives as typed text, which takes
  // its place in the field.
  const pass = function() {
    if (composing) {
      hand(_blockpaint_text_composing, input.value);
      return;
    }
    if (input.value === "") return;
    const value = input.value;
    input.value = "";
    hand(_blockpaint_text_typed, value);
  };
  input.addEventListener("compositionstart", function() { composing = true; });
  input.addEventListener("compositionend", function() {
    composing = false;
    if (input.value === "") hand(_blockpaint_text_composing, "");
    pass();
  });
  input.addEventListener("input", pass);
  Module.canvas.addEventListener("touchend", function() {
    if (Module.blockpaintEditing) input.focus({preventScroll : true});
  });
  Module.blockpaintEditing = false;
});
// clang-format on

// The JavaScript inside is not C++: the formatter must leave it alone.
// clang-format off
EM_JS(void, showKeyboard, (int show), {
  const input = document.getElementById("blockpaint-text-entry");
  Module.blockpaintEditing = show !== 0;
  if (show) {
    input.focus({preventScroll : true});
  } else {
    input.value = "";
    input.blur();
  }
});
// clang-format on

bool anyFieldEditing(const Scene& scene) {
  auto fields = scene.componentsOfType<ui::InputField>();
  return std::any_of(fields.begin(), fields.end(),
                     [](const ui::InputField* field) { return field->isEditing(); });
}

}  // namespace

TextEntry::TextEntry(Runtime& runtime) : runtime_(runtime) {
  instance = this;
  createTextInput();
}

TextEntry::~TextEntry() { instance = nullptr; }

void TextEntry::follow() {
  const Scene* scene = runtime_.scene();
  bool editing = scene != nullptr && anyFieldEditing(*scene);
  if (editing == editing_) return;
  editing_ = editing;
  showKeyboard(editing ? 1 : 0);
  // A word left half composed goes with the keyboard, and does not turn up in the next field.
  if (!editing) runtime_.input().queueComposition("");
}

void TextEntry::typed(const char* text) { sdl::pushTypedText(text); }

void TextEntry::composing(const char* text) { runtime_.input().queueComposition(text); }

}  // namespace engine::web

extern "C" EMSCRIPTEN_KEEPALIVE void blockpaint_text_typed(const char* text) {
  if (engine::web::instance != nullptr) engine::web::instance->typed(text);
  engine::web::wake();
}

extern "C" EMSCRIPTEN_KEEPALIVE void blockpaint_text_composing(const char* text) {
  if (engine::web::instance != nullptr) engine::web::instance->composing(text);
  engine::web::wake();
}
