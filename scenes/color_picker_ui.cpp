#include "scenes/color_picker_ui.h"

#include "engine/ui/list_layout.h"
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

  Dialog dialog =
      makeDialog(scene, room, "Picker", {field + bar + 3 * margin, field + backSize + 3 * margin});
  // The field's units are the texels of its picture, made once at this size: on a screen too
  // small for it the picker shrinks as a whole.
  dialog.frame->gameObject().getComponent<engine::ui::SizeToFit>()->scaleDown = true;
  auto& picker = dialog.root->addComponent<Program::UI::ColorPickerPanel>();
  picker.panel = dialog.body;
  engine::Transform& frame = *dialog.frame;

  // The field, its pivot at its lower-left corner so that its local units are its texels.
  auto& gradient =
      makeImage(scene, frame, "PickerField",
                {{0, 0}, {0, 0}, {0, 0}, {margin, margin}, {field, field}}, {1, 1, 1, 1});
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
  Place barPlace{{0, 0}, {0, 0}, {0, 0}, {2 * margin + field, margin}, {bar, field}};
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

  picker.back = &makeIconButton(scene, frame, "PickerBack",
                                Place::at({1, 1}, {-margin, -margin}, {backSize, backSize}),
                                assets.icon("back"));
  return picker;
}

}  // namespace scenes
