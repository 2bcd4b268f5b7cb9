/*
 * Builds interface objects by stacking small helpers. Apart from the canvas, each object starts in
 * makeRect, which puts it on the "UI" layer and lays it out from a Place; the image and label
 * helpers add a component to that, and buttons, pictures, dialogs and the veil are put together
 * from those. Companion components are linked by plain pointers to objects in the same scene.
 * Child objects mostly take their parent's name plus a suffix, and lookups by name depend on it.
 */
#include "scenes/widgets.h"

#include "engine/physics/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/list_layout.h"
#include "engine/ui/selectable.h"
#include "options/button_tip.h"
#include "options/edit_text.h"

namespace scenes {

namespace {
// Icons sit a little inside their button's face.
constexpr float kIconInset = 0.12f;
}  // namespace

// A missing key makes at() throw, so the config must hold the three numbers; there are no fallback
// values here.
engine::GameObject& makeCanvas(engine::Scene& scene, const nlohmann::json& config) {
  engine::GameObject& object = scene.createObject("Canvas");
  object.setLayer(engine::Layers::nameToLayer("UI"));
  auto& canvas = object.addComponent<engine::ui::Canvas>();
  canvas.referenceShortSide = config.at("referenceShortSide").get<float>();
  canvas.minZoom = config.at("minZoom").get<float>();
  canvas.maxZoom = config.at("maxZoom").get<float>();
  return object;
}

// With both anchors at one point, sizeDelta is the size itself. With anchors apart it is added to
// the span between them: Place::fill(6) gives -12, which leaves 6 units free on each side.
engine::GameObject& makeRect(engine::Scene& scene, engine::Transform& parent, std::string name,
                             const Place& place) {
  engine::GameObject& object = scene.createObject(std::move(name), &parent);
  object.setLayer(engine::Layers::nameToLayer("UI"));
  auto& rect = object.addComponent<engine::ui::RectTransform>();
  rect.anchorMin = place.anchorMin;
  rect.anchorMax = place.anchorMax;
  rect.pivot = place.pivot;
  rect.anchoredPosition = place.position;
  rect.sizeDelta = place.size;
  return object;
}

// Leaves raycastTarget at its default; callers whose image must let presses through switch it off
// themselves.
engine::ui::Image& makeImage(engine::Scene& scene, engine::Transform& parent, std::string name,
                             const Place& place, engine::Color color) {
  auto& image = makeRect(scene, parent, std::move(name), place).addComponent<engine::ui::Image>();
  image.color = color;
  return image;
}

// White keeps the texture's own colours. With raycastTarget off, a press on an icon reaches the
// button under it.
engine::ui::Image& makePicture(engine::Scene& scene, engine::Transform& parent, std::string name,
                               const Place& place, engine::TexturePtr picture) {
  engine::ui::Image& image = makeImage(scene, parent, std::move(name), place, {1, 1, 1, 1});
  image.sprite = engine::ui::Sprite::whole(std::move(picture));
  image.raycastTarget = false;
  return image;
}

// Wrapping and alignment stay at the component's defaults, so callers that need others set them on
// the returned label.
engine::ui::Text& makeLabel(engine::Scene& scene, engine::Transform& parent, std::string name,
                            const Place& place, std::string text, float fontSize,
                            engine::Color color) {
  auto& label = makeRect(scene, parent, std::move(name), place).addComponent<engine::ui::Text>();
  label.text = std::move(text);
  label.fontSize = fontSize;
  label.color = color;
  return label;
}

// Both keys are required, as at() throws without them. The values follow the order of the struct's
// fields; both are strings, so reordering the fields would swap the languages without a compile
// error.
Bilingual Bilingual::from(const nlohmann::json& entry) {
  return {entry.at("russian").get<std::string>(), entry.at("english").get<std::string>()};
}

// The mark is a child of the text, anchored at the middle of its left edge. It starts with no
// width, and its height is worked out once: a font size of 20 gives 26. Set the font size before
// calling this.
void selectAllOnFocus(engine::Scene& scene, engine::ui::InputField& field, engine::ui::Text& text) {
  auto& mark = makeImage(scene, text.transform(), text.gameObject().name() + "Selection",
                         {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {}, {0, text.fontSize * 1.3f}},
                         style::kSelection);
  // The mark lies over the text, so it must not catch presses meant for the field.
  mark.raycastTarget = false;
  mark.gameObject().setActive(false);
  field.selectionMark = mark.rectTransform();
  field.selectAllOnFocus = true;
}

void nameButton(engine::GameObject& button, const Bilingual& name) {
  auto& tip = button.addComponent<Program::UI::ButtonTip>();
  tip.russian = name.russian;
  tip.english = name.english;
}

// The label starts empty, and no language is chosen here: EditText, on the same object, holds both
// versions and a pointer to the label it serves.
engine::ui::Text& makeBilingualLabel(engine::Scene& scene, engine::Transform& parent,
                                     std::string name, const Place& place, const Bilingual& text,
                                     float fontSize, engine::Color color) {
  engine::ui::Text& label = makeLabel(scene, parent, std::move(name), place, "", fontSize, color);
  auto& both = label.gameObject().addComponent<Program::UI::EditText>();
  both.text = &label;
  both.russian = text.russian;
  both.english = text.english;
  return label;
}

// The plain colour is read from the label at this moment, so colour the label first; a later
// change to it does not reach the notice.
Program::UI::Notice& addNotice(engine::ui::Text& label) {
  auto& notice = label.gameObject().addComponent<Program::UI::Notice>();
  notice.text = &label;
  notice.plainColor = label.color;
  notice.warningColor = style::kWarningText;
  return notice;
}

// The strip and the details have separate parents, so they can sit in different places; the
// component on the strip's object ties them together. Both start hidden.
Program::UI::SkippedFiles& makeSkippedFiles(engine::Scene& scene, const std::string& name,
                                            engine::Transform& stripParent, const Place& strip,
                                            engine::Transform& list, float font) {
  engine::ui::Button& button = makeButton(scene, stripParent, name, strip, style::kButton);
  auto& count = makeLabel(scene, button.transform(), name + "Count", Place::fill(6), "",
                          font * 0.6f, style::kWarningText);
  count.wrap = true;
  // Nearly opaque, so the list underneath does not disturb the reading of the lines.
  engine::ui::Button& details =
      makeButton(scene, list, name + "Details", Place::fill(), {0.08f, 0.08f, 0.1f, 0.96f});
  auto& lines = makeLabel(scene, details.transform(), name + "Text", Place::fill(10), "",
                          font * 0.6f, style::kText);
  lines.wrap = true;
  lines.alignment = engine::ui::TextAlignment::Left;
  auto& skipped = button.gameObject().addComponent<Program::UI::SkippedFiles>();
  skipped.strip = &button;
  skipped.count = &count;
  skipped.details = &details;
  skipped.detailsText = &lines;
  // Hidden last, once the labels and links are in place. The component's own object goes off too,
  // so callers keep the returned reference to reach it.
  button.gameObject().setActive(false);
  details.gameObject().setActive(false);
  return skipped;
}

// Place::fill covers just the parent, so the canvas itself must be passed for the veil to span the
// screen.
engine::GameObject& makeVeil(engine::Scene& scene, engine::Transform& canvas) {
  engine::ui::Image& veil = makeImage(scene, canvas, "Veil", Place::fill(), {0, 0, 0, 0.45f});
  veil.gameObject().addComponent<engine::ui::Selectable>();
  veil.gameObject().setActive(false);
  return veil.gameObject();
}

// The frame is centred with zero size, so the caller has to size it or add a layout rule. The body
// is switched off rather than the root, which keeps a component on the root active while the panel
// is closed.
Dialog makeDialogSizedByItsLayout(engine::Scene& scene, engine::Transform& room,
                                  const std::string& name) {
  engine::GameObject& root = makeRect(scene, room, name, Place::fill());
  engine::GameObject& body = makeRect(scene, root.transform(), name + "Body", Place::fill());
  // Presses on the frame that no widget takes stop there, not on the model behind.
  engine::ui::Image& frame = makeImage(scene, body.transform(), name + "Frame",
                                       Place::at({0.5f, 0.5f}, {}, {}), style::kDialog);
  frame.gameObject().addComponent<engine::ui::Selectable>();
  body.setActive(false);
  return {&root, &body, &frame.transform()};
}

Dialog makeDialog(engine::Scene& scene, engine::Transform& room, const std::string& name,
                  engine::Vec2 size) {
  Dialog dialog = makeDialogSizedByItsLayout(scene, room, name);
  // The frame's anchors coincide, so sizeDelta is its full size. The component is certain to
  // exist, since makeRect adds it to each object it makes.
  dialog.frame->gameObject().getComponent<engine::ui::RectTransform>()->sizeDelta = size;
  dialog.frame->gameObject().addComponent<engine::ui::SizeToFit>().maxSize = size;
  return dialog;
}

// Image and Button share one object, so code that holds the button's object can recolour its face
// through its Image.
engine::ui::Button& makeButton(engine::Scene& scene, engine::Transform& parent, std::string name,
                               const Place& place, engine::Color color) {
  engine::ui::Image& face = makeImage(scene, parent, std::move(name), place, color);
  return face.gameObject().addComponent<engine::ui::Button>();
}

engine::ui::Button& makeIconButton(engine::Scene& scene, engine::Transform& parent,
                                   std::string name, const Place& place, engine::TexturePtr icon) {
  // The name is copied here, not moved, because the next line still needs it.
  engine::ui::Button& button = makeButton(scene, parent, name, place, style::kButton);
  addButtonIcon(scene, button, name + "Icon", std::move(icon));
  return button;
}

engine::ui::Image& addButtonIcon(engine::Scene& scene, engine::ui::Button& button, std::string name,
                                 engine::TexturePtr icon) {
  // The anchors run from 0.12 to 0.88 with no extra size, so the icon scales with its button: a
  // face 50 wide gets an icon 38 wide.
  Place inside{
      {kIconInset, kIconInset}, {1 - kIconInset, 1 - kIconInset}, {0.5f, 0.5f}, {}, {0, 0}};
  return makePicture(scene, button.transform(), std::move(name), inside, std::move(icon));
}

// The side is used only to divide the height and does not size the button, so the place must carry
// the same size. It has to exceed the caption's height plus 2, or no room is left for the icon.
CaptionedButton makeCaptionedIconButton(engine::Scene& scene, engine::Transform& parent,
                                        const std::string& name, const Place& place, float side,
                                        float captionFont, engine::TexturePtr icon,
                                        const Bilingual& caption) {
  engine::ui::Button& button = makeButton(scene, parent, name, place, style::kButton);
  float captionHeight = captionFont * 1.25f;
  // The 2 is one unit of margin at the top and one at the bottom. With side 64 and font 12 the
  // caption takes 15 and the icon 47: 1 + 47 + 15 + 1 = 64, so they meet without overlapping.
  float iconSide = side - captionHeight - 2;
  engine::ui::Image& picture =
      makePicture(scene, button.transform(), name + "Icon",
                  Place::at({0.5f, 1}, {0, -1}, {iconSide, iconSide}), std::move(icon));
  engine::ui::Text& label = makeBilingualLabel(
      scene, button.transform(), name + "Label",
      {{0, 0}, {1, 0}, {0.5f, 0}, {0, 1}, {0, captionHeight}}, caption, captionFont);
  return {&button, &picture, &label};
}

}  // namespace scenes
