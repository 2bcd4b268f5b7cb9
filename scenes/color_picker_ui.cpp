#include "scenes/color_picker_ui.h"

#include <algorithm>
#include <string>

#include "engine/ui/input_field.h"
#include "engine/ui/list_layout.h"
#include "engine/ui/slider.h"
#include "scenes/widgets.h"

namespace scenes {

using engine::Vec2;

Program::UI::ColorPickerPanel& buildColorPicker(engine::Scene& scene, engine::Transform& room,
                                                const nlohmann::json& config,
                                                const Assets& assets) {
  float field = config.at("fieldSize").get<float>();
  float bar = config.at("barWidth").get<float>();
  float margin = config.at("margin").get<float>();
  float backSize = config.at("backButtonSize").get<float>();
  float row = config.at("rowHeight").get<float>();
  int recentCount = config.at("recentCount").get<int>();
  int recentColumns = config.at("recentColumns").get<int>();
  int recentRows = (recentCount + recentColumns - 1) / recentColumns;

  // From the bottom: the recent colours in rows, the field with the hue and alpha bars, and at
  // the top the hex field beside the back button.
  float width = field + 2 * bar + 4 * margin;
  float fieldBottom = margin + static_cast<float>(recentRows) * (row + margin);
  float top = fieldBottom + field + margin;
  Dialog dialog = makeDialog(scene, room, "Picker", {width, top + backSize + margin});
  // The field's units are the texels of its picture, made once at this size: on a screen too
  // small for it the picker shrinks as a whole.
  dialog.frame->gameObject().getComponent<engine::ui::SizeToFit>()->scaleDown = true;
  auto& picker = dialog.root->addComponent<Program::UI::ColorPickerPanel>();
  picker.panel = dialog.body;
  engine::Transform& frame = *dialog.frame;

  // The field, its pivot at its lower-left corner so that its local units are its texels.
  auto& gradient =
      makeImage(scene, frame, "PickerField",
                {{0, 0}, {0, 0}, {0, 0}, {margin, fieldBottom}, {field, field}}, {1, 1, 1, 1});
  picker.texturePicker = &gradient;
  auto& cursor = makeImage(scene, gradient.transform(), "PickerCursor",
                           {{0, 0}, {0, 0}, {0.5f, 0.5f}, {}, {18, 18}}, {1, 1, 1, 1});
  cursor.raycastTarget = false;
  auto& cursorHole =
      makeImage(scene, cursor.transform(), "PickerCursorCentre",
                {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {8, 8}}, {0.1f, 0.1f, 0.1f, 1});
  cursorHole.raycastTarget = false;
  picker.joystic = cursor.gameObject().getComponent<engine::ui::RectTransform>();

  // The hue bar, with a slider over it whose value grows downward beside the hue it selects.
  Place barPlace{{0, 0}, {0, 0}, {0, 0}, {2 * margin + field, fieldBottom}, {bar, field}};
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

  // The alpha bar over a checkerboard, with its slider growing upward.
  Place alphaPlace{{0, 0}, {0, 0}, {0, 0}, {3 * margin + field + bar, fieldBottom}, {bar, field}};
  engine::TexturePtr checker = assets.texture("textures/checker_8.png");
  checker->setFilterMode(engine::FilterMode::Point);
  makePicture(scene, frame, "PickerAlphaChecker", alphaPlace, checker);
  picker.alphaBar = &makeImage(scene, frame, "PickerAlpha", alphaPlace, {1, 1, 1, 1});
  picker.alphaBar->raycastTarget = false;
  engine::GameObject& alphaObject =
      makeImage(scene, frame, "PickerAlphaSlider", alphaPlace, {0, 0, 0, 0}).gameObject();
  auto& alphaSlider = alphaObject.addComponent<engine::ui::Slider>();
  alphaSlider.direction = engine::ui::SliderDirection::BottomToTop;
  auto& alphaHandle = makeImage(scene, alphaObject.transform(), "PickerAlphaHandle",
                                {{0, 0}, {1, 0}, {0.5f, 0.5f}, {}, {8, 6}}, {1, 1, 1, 1});
  alphaHandle.raycastTarget = false;
  alphaSlider.handleRect = alphaHandle.rectTransform();
  picker.alphaSlider = &alphaSlider;

  // The colour before and the colour now side by side at the top left, on the checkerboard that
  // shows a colour's transparency; the hex field after them.
  float swatchWidth = backSize * 0.6f;  // shown only, never tapped
  auto swatch = [&](const char* name, float x) {
    Place place{{0, 0}, {0, 0}, {0, 0}, {x, top}, {swatchWidth, backSize}};
    auto& board = makePicture(scene, frame, std::string(name) + "Checker", place, checker);
    auto& colour = makeImage(scene, board.transform(), name, Place::fill(), {1, 1, 1, 1});
    colour.raycastTarget = false;
    return &colour;
  };
  picker.before = swatch("PickerBefore", margin);
  picker.now = swatch("PickerNow", margin + swatchWidth);
  float hexLeft = 2 * margin + 2 * swatchWidth;
  auto& hexFace = makeImage(
      scene, frame, "PickerHex",
      {{0, 0}, {0, 0}, {0, 0}, {hexLeft, top}, {width - hexLeft - backSize - 2 * margin, backSize}},
      style::kField);
  auto& hex = hexFace.gameObject().addComponent<engine::ui::InputField>();
  auto& hexText = makeLabel(scene, hexFace.transform(), "PickerHexText", Place::fill(8), "",
                            config.at("fontSize").get<float>());
  hexText.alignment = engine::ui::TextAlignment::Left;
  hex.textComponent = &hexText;
  hex.characterLimit = 9;
  picker.hexField = &hex;
  picker.hexFieldFace = &hexFace;
  picker.hexFieldColor = style::kField;
  picker.hexFieldBadColor = style::kFieldWrong;

  // The recent colours, newest first, left to right and top row first.
  float gap = (width - 2 * margin - static_cast<float>(recentColumns) * row) /
              static_cast<float>(std::max(1, recentColumns - 1));
  for (int i = 0; i < recentCount; ++i) {
    float x = margin + static_cast<float>(i % recentColumns) * (row + gap);
    float y = fieldBottom - static_cast<float>(i / recentColumns + 1) * (row + margin);
    picker.recentButtons.push_back(&makeButton(scene, frame, "PickerRecent" + std::to_string(i),
                                               {{0, 0}, {0, 0}, {0, 0}, {x, y}, {row, row}},
                                               {1, 1, 1, 1}));
  }

  picker.back = &makeIconButton(scene, frame, "PickerBack",
                                Place::at({1, 1}, {-margin, -margin}, {backSize, backSize}),
                                assets.icon("back"));

  return picker;
}

}  // namespace scenes
