#pragma once

#include "engine/core/game_object.h"
#include "engine/graphics/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "program/center_panel.h"

namespace Program::UI {

// Edits the selected colour slot in HSV: a hue bar with its slider, and a field in which
// saturation grows to the right and value upward. Dragging the cursor or moving the slider
// recolours the slot at once.
class ColorPickerPanel : public CenterPanel {
 public:
  using CenterPanel::CenterPanel;

  // Set in the scene.
  engine::GameObject* panel = nullptr;
  engine::ui::Button* back = nullptr;
  engine::ui::Image* textureUp = nullptr;
  engine::ui::Image* texturePicker = nullptr;    // pivot at its lower-left corner
  engine::ui::Slider* slider = nullptr;          // the hue, 0 to 1, growing downward
  engine::ui::RectTransform* joystic = nullptr;  // the cursor, a child of the field

  void OpenCallBack() override;
  void CloseCallBack() override;

 protected:
  void onStart() override;
  void update() override;

 private:
  void InitializedParams();
  void SetGradient();
  engine::Color GetColorJoistic() const;
  bool CheckMouseInPicker() const;
  void SliderRGB();
  void SetColorPalitra(engine::Color color);
  void SetColorFromPalitra();

  engine::Vec3 PointerInField() const;
  engine::Vec2 FieldSize() const;
  void PlaceCursor(engine::Vec3 local);

  engine::TexturePtr hueTexture;
  engine::TexturePtr gradientTexture;
  bool isMove = false;
};

}  // namespace Program::UI
