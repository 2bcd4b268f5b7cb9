// Text typed into a field, as the platform delivers it (UTF-8 of any quality) between editing
// keys: the field's text stays printable UTF-8 within its character limit, and the caret within it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/text/utf8.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "tests/fuzz/fuzz_check.h"
#include "tests/unit/ui_test_scene.h"

namespace {

namespace utf8 = engine::text::utf8;

constexpr engine::ui::Rect kField{{100, 300}, {500, 60}};
constexpr engine::Key kKeys[] = {engine::Key::Backspace, engine::Key::Delete, engine::Key::Left,
                                 engine::Key::Right,     engine::Key::Home,   engine::Key::End};

struct FieldScene {
  FieldScene() {
    ui.emplace([this](engine::Scene& scene, engine::Transform& canvas) {
      engine::GameObject& object = uitest::makeRect(scene, canvas, "Field", kField);
      object.addComponent<engine::ui::Image>();
      field = &object.addComponent<engine::ui::InputField>();
      field->characterLimit = 40;  // as the save panel's
    });
  }
  engine::ui::InputField* field = nullptr;
  std::optional<uitest::UiScene> ui;
};

void checkField(const engine::ui::InputField& field) {
  const std::string& text = field.text();
  std::size_t characters = 0;
  for (std::size_t at = 0; at < text.size(); ++characters) {
    auto c = utf8::decodeAt(text, at);
    FUZZ_CHECK(c.valid && utf8::isPrintable(c.codePoint));
    at += c.length;
  }
  FUZZ_CHECK(characters <= 40);
  FUZZ_CHECK(field.caretPosition() <= characters);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static FieldScene scene;
  engine::ui::InputField& field = *scene.field;
  field.setTextWithoutNotify("");
  if (!field.isEditing()) scene.ui->click(kField.center());
  FUZZ_CHECK(field.isEditing());

  // Each step: a byte below 0xF0 says how many of the next bytes are typed in one frame (its low
  // six bits); one from 0xF0 presses an editing key.
  std::string_view input(reinterpret_cast<const char*>(data), size);
  while (!input.empty()) {
    auto step = static_cast<unsigned char>(input.front());
    input.remove_prefix(1);
    if (step >= 0xF0) {
      scene.ui->runtime.input().queueKeyDown({kKeys[(step - 0xF0) % std::size(kKeys)]});
    } else {
      std::size_t count = std::min<std::size_t>(step & 0x3F, input.size());
      scene.ui->runtime.input().queueText(std::string(input.substr(0, count)));
      input.remove_prefix(count);
    }
    scene.ui->frame();
    checkField(field);
  }
  return 0;
}
