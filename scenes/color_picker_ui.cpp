#include "scenes/color_picker_ui.h"

#include <string>
#include <utility>

#include "engine/ui/input_field.h"
#include "engine/ui/list_layout.h"
#include "engine/ui/slider.h"
#include "palettes/color_picker_layout.h"
#include "scenes/widgets.h"

namespace scenes {

Program::UI::ColorPickerPanel& buildColorPicker(engine::Scene& scene, engine::Transform& room,
                                                const nlohmann::json& config,
                                                const Assets& assets) {
  float texels = config.at("fieldTexels").get<float>();
  float bar = config.at("barWidth").get<float>();
  float backSize = config.at("backButtonSize").get<float>();
  float row = config.at("rowHeight").get<float>();
  int recentCount = config.at("recentCount").get<int>();

  // Where each part lies, and how large the field is shown, is the layout's to say as the room
  // changes; the parts are made at the sizes they keep.
  Dialog dialog = makeDialogSizedByItsLayout(scene, room, "Picker");
  auto& layout = dialog.frame->gameObject().addComponent<Program::UI::ColorPickerLayout>();
  layout.margin = config.at("margin").get<float>();
  layout.barWidth = bar;
  layout.button = row;
  layout.swatchWidth = backSize * 0.6f;  // shown only, never tapped
  layout.recentColumns = config.at("recentColumns").get<int>();
  layout.fieldTexels = texels;
  layout.fieldMin = config.at("fieldMin").get<float>();
  layout.fieldMax = config.at("fieldMax").get<float>();
  auto& picker = dialog.root->addComponent<Program::UI::ColorPickerPanel>();
  picker.panel = dialog.body;
  engine::Transform& frame = *dialog.frame;
  auto rectOf = [](engine::Component& part) {
    return part.gameObject().getComponent<engine::ui::RectTransform>();
  };

  // The field, its pivot at its lower-left corner so that its local units are its texels: its
  // picture is made once at this size.
  auto& gradient = makeImage(scene, frame, "PickerField",
                             {{0, 0}, {0, 0}, {0, 0}, {}, {texels, texels}}, {1, 1, 1, 1});
  picker.texturePicker = &gradient;
  layout.field = rectOf(gradient);
  auto& cursor = makeImage(scene, gradient.transform(), "PickerCursor",
                           {{0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {18, 18}}, {1, 1, 1, 1});
  cursor.raycastTarget = false;
  auto& cursorHole =
      makeImage(scene, cursor.transform(), "PickerCursorCentre",
                {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {8, 8}}, {0.1f, 0.1f, 0.1f, 1});
  cursorHole.raycastTarget = false;
  picker.joystic = rectOf(cursor);
  layout.cursor = picker.joystic;

  // The hue bar, with a slider over it whose value grows downward beside the hue it selects.
  Place barPlace{{0, 0}, {0, 0}, {0, 0}, {}, {bar, texels}};
  picker.textureUp = &makeImage(scene, frame, "PickerHue", barPlace, {1, 1, 1, 1});
  engine::GameObject& sliderObject =
      makeImage(scene, frame, "PickerHueSlider", barPlace, {0, 0, 0, 0}).gameObject();
  auto& slider = sliderObject.addComponent<engine::ui::Slider>();
  slider.direction = engine::ui::SliderDirection::TopToBottom;
  auto& handle = makeImage(scene, sliderObject.transform(), "PickerHueHandle",
                           {{0, 0}, {1, 0}, {0.5f, 0.5f}, {}, {8, 6}}, {1, 1, 1, 1});
  handle.raycastTarget = false;
  slider.handleRect = handle.gameObject().getComponent<engine::ui::RectTransform>();
  picker.slider = &slider;
  layout.hueBar = {rectOf(*picker.textureUp), rectOf(slider)};

  // The alpha bar over a checkerboard, with its slider growing upward.
  engine::TexturePtr checker = assets.texture("textures/checker_8.png");
  checker->setFilterMode(engine::FilterMode::Point);
  auto& alphaChecker = makePicture(scene, frame, "PickerAlphaChecker", barPlace, checker);
  picker.alphaBar = &makeImage(scene, frame, "PickerAlpha", barPlace, {1, 1, 1, 1});
  picker.alphaBar->raycastTarget = false;
  engine::GameObject& alphaObject =
      makeImage(scene, frame, "PickerAlphaSlider", barPlace, {0, 0, 0, 0}).gameObject();
  auto& alphaSlider = alphaObject.addComponent<engine::ui::Slider>();
  alphaSlider.direction = engine::ui::SliderDirection::BottomToTop;
  auto& alphaHandle = makeImage(scene, alphaObject.transform(), "PickerAlphaHandle",
                                {{0, 0}, {1, 0}, {0.5f, 0.5f}, {}, {8, 6}}, {1, 1, 1, 1});
  alphaHandle.raycastTarget = false;
  alphaSlider.handleRect = alphaHandle.rectTransform();
  picker.alphaSlider = &alphaSlider;
  layout.alphaBar = {rectOf(alphaChecker), rectOf(*picker.alphaBar), rectOf(alphaSlider)};

  // The colour before and the colour now side by side at the top left, on the checkerboard that
  // shows a colour's transparency; the hex field after them.
  auto swatch = [&](const char* name) {
    auto& board = makePicture(scene, frame, std::string(name) + "Checker", Place::fill(), checker);
    auto& colour = makeImage(scene, board.transform(), name, Place::fill(), {1, 1, 1, 1});
    colour.raycastTarget = false;
    return std::pair{rectOf(board), &colour};
  };
  auto [beforeBoard, before] = swatch("PickerBefore");
  auto [nowBoard, now] = swatch("PickerNow");
  picker.before = before;
  picker.now = now;
  layout.before = beforeBoard;
  layout.now = nowBoard;
  auto& hexFace = makeImage(scene, frame, "PickerHex", Place::fill(), style::kField);
  layout.hex = rectOf(hexFace);
  auto& hex = hexFace.gameObject().addComponent<engine::ui::InputField>();
  layout.hexInset = 8;
  auto& hexText = makeLabel(scene, hexFace.transform(), "PickerHexText",
                            Place::fill(layout.hexInset), "", config.at("fontSize").get<float>());
  hexText.alignment = engine::ui::TextAlignment::Left;
  hex.textComponent = &hexText;
  layout.hexText = &hexText;
  hex.characterLimit = 9;  // #RRGGBBAA
  selectAllOnFocus(scene, hex, hexText);
  picker.hexField = &hex;
  picker.hexFieldFace = &hexFace;
  picker.hexFieldColor = style::kField;
  picker.hexFieldBadColor = style::kFieldWrong;

  // The recent colours, newest first, left to right and top row first.
  for (int i = 0; i < recentCount; ++i) {
    picker.recentButtons.push_back(&makeButton(scene, frame, "PickerRecent" + std::to_string(i),
                                               Place::at({0, 0}, {}, {row, row}), {1, 1, 1, 1}));
    layout.recent.push_back(rectOf(*picker.recentButtons.back()));
  }

  // Why an entry was refused: a line under the top row, over the field's top while it shows.
  float font = config.at("fontSize").get<float>();
  float margin = config.at("margin").get<float>();
  auto& refusalBacking =
      makeImage(scene, frame, "PickerHexRefusal",
                {{0, 1}, {1, 1}, {0.5f, 1}, {0, -(2 * margin + row)}, {-2 * margin, font * 3.9f}},
                style::kDialog);
  refusalBacking.raycastTarget = false;
  auto& refusal = makeLabel(scene, refusalBacking.transform(), "PickerHexRefusalText",
                            Place::fill(4), "", font);
  refusal.wrap = true;
  picker.hexRefusal = &addNotice(refusal);
  picker.hexRefusal->backing = &refusalBacking.gameObject();
  refusalBacking.gameObject().setActive(false);

  picker.back = &makeIconButton(scene, frame, "PickerBack",
                                Place::at({0, 0}, {}, {backSize, backSize}), assets.icon("back"));
  layout.back = rectOf(*picker.back);

  return picker;
}

}  // namespace scenes
