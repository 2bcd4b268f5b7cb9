#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/scene.h"
#include "engine/graphics/color.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "options/notice.h"
#include "options/skipped_files.h"

namespace scenes {

// The editor's colours.
namespace style {
inline constexpr engine::Color kPanel{0.10f, 0.11f, 0.14f, 0.85f};
inline constexpr engine::Color kDialog{0.10f, 0.11f, 0.14f, 0.97f};
inline constexpr engine::Color kButton{0.26f, 0.28f, 0.34f, 1};
inline constexpr engine::Color kButtonOn{0.95f, 0.71f, 0.20f, 1};
inline constexpr engine::Color kField{0.18f, 0.19f, 0.23f, 1};
inline constexpr engine::Color kFieldWrong{0.50f, 0.14f, 0.14f,
                                           1};  // a field whose text is refused
inline constexpr engine::Color kFieldChosen{0.47f, 0.35f, 0.10f, 1};  // the row a list offers
inline constexpr engine::Color kText{0.92f, 0.93f, 0.95f, 1};
inline constexpr engine::Color kTextOnBright{0.10f, 0.09f, 0.06f, 1};  // on kButtonOn
inline constexpr engine::Color kSubtleText{0.62f, 0.64f, 0.70f, 1};
inline constexpr engine::Color kWarningText{1.0f, 0.58f, 0.46f, 1};
inline constexpr engine::Color kClear{0, 0, 0, 0};
inline constexpr engine::Color kSelection{0.95f, 0.71f, 0.20f, 0.35f};  // over selected text
}  // namespace style

// Where a rectangle sits in its parent: anchors, pivot, offset of the pivot and size.
struct Place {
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 position;
  engine::Vec2 size{100, 100};

  // A fixed-size rectangle whose pivot sits at the anchor point (both the same share of the
  // parent).
  static Place at(engine::Vec2 anchor, engine::Vec2 position, engine::Vec2 size) {
    return {anchor, anchor, anchor, position, size};
  }
  // Fills the parent, less an inset on every side.
  static Place fill(float inset = 0) {
    return {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * inset, -2 * inset}};
  }
};

// The scene's canvas on the "UI" layer, scaled as its config ("canvas" of the scene's data) says.
engine::GameObject& makeCanvas(engine::Scene& scene, const nlohmann::json& config);

engine::GameObject& makeRect(engine::Scene& scene, engine::Transform& parent, std::string name,
                             const Place& place);
engine::ui::Image& makeImage(engine::Scene& scene, engine::Transform& parent, std::string name,
                             const Place& place, engine::Color color);
// A picture (a texture shown whole, crisp) that takes no presses.
engine::ui::Image& makePicture(engine::Scene& scene, engine::Transform& parent, std::string name,
                               const Place& place, engine::TexturePtr picture);
engine::ui::Text& makeLabel(engine::Scene& scene, engine::Transform& parent, std::string name,
                            const Place& place, std::string text, float fontSize,
                            engine::Color color = style::kText);

// Russian and English versions of one text, as the assets give them: {"russian": …, "english": …}.
struct Bilingual {
  std::string russian;
  std::string english;
  static Bilingual from(const nlohmann::json& entry);
};
// A label that shows the version of the language chosen, and follows the switch.
engine::ui::Text& makeBilingualLabel(engine::Scene& scene, engine::Transform& parent,
                                     std::string name, const Place& place, const Bilingual& text,
                                     float fontSize, engine::Color color = style::kText);

// The field selects its whole text as it starts editing, shown by a mark over the text.
void selectAllOnFocus(engine::Scene& scene, engine::ui::InputField& field, engine::ui::Text& text);

// Gives a button its name, shown as its tip (rows made as a list shows them, which the scene's
// own pass over its buttons does not see).
void nameButton(engine::GameObject& button, const Bilingual& name);

// A notice on a label: its plain texts in the label's colour, its warnings in the warning colour.
Program::UI::Notice& addNotice(engine::ui::Text& label);
// The files a list could not read: a strip at the given place that says how many, and over the
// list (filling it) their names and why, each a button that a tap opens or closes.
// Its objects' names start with the name given.
Program::UI::SkippedFiles& makeSkippedFiles(engine::Scene& scene, const std::string& name,
                                            engine::Transform& stripParent, const Place& strip,
                                            engine::Transform& list, float font);

// A see-through image over the whole canvas that takes every press, so that nothing behind it
// reacts (the tools and the camera stay idle while it holds the selection). Starts hidden.
engine::GameObject& makeVeil(engine::Scene& scene, engine::Transform& canvas);

// A centre panel's objects: its root (always active: it carries the panel's component), its body
// (shown while the panel is open), and the dialog frame inside the body, as large as `size` or as
// the room allows.
struct Dialog {
  engine::GameObject* root;
  engine::GameObject* body;
  engine::Transform* frame;
};
// Made in the room that the screen leaves the centre panels. The body starts hidden.
Dialog makeDialog(engine::Scene& scene, engine::Transform& room, const std::string& name,
                  engine::Vec2 size);
// The same, for a frame whose own layout rule sizes it.
Dialog makeDialogSizedByItsLayout(engine::Scene& scene, engine::Transform& room,
                                  const std::string& name);

// A button whose own image is its face.
engine::ui::Button& makeButton(engine::Scene& scene, engine::Transform& parent, std::string name,
                               const Place& place, engine::Color color);
// A button with an icon on its face.
engine::ui::Button& makeIconButton(engine::Scene& scene, engine::Transform& parent,
                                   std::string name, const Place& place, engine::TexturePtr icon);

// A square button of the given side with an icon above a caption in both languages
// (NAMEIcon, NAMELabel): the caption takes the height its font needs, the icon the rest.
struct CaptionedButton {
  engine::ui::Button* button;
  engine::ui::Image* icon;
  engine::ui::Text* caption;
};
CaptionedButton makeCaptionedIconButton(engine::Scene& scene, engine::Transform& parent,
                                        const std::string& name, const Place& place, float side,
                                        float captionFont, engine::TexturePtr icon,
                                        const Bilingual& caption);
// An icon on a button's face, where makeIconButton puts its own: a button that shows its state by
// its icon gets one for each state.
engine::ui::Image& addButtonIcon(engine::Scene& scene, engine::ui::Button& button, std::string name,
                                 engine::TexturePtr icon);

}  // namespace scenes
