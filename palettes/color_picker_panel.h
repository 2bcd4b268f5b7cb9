#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/graphics/texture.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "options/notice.h"
#include "program/center_panel.h"

namespace Program::UI {

// Edits the selected colour slot in HSV: a hue bar with its slider, and a field in which
// saturation grows to the right and value upward; beside the hue an alpha bar with its slider.
// Dragging the cursor or moving a slider recolours the slot at once. A hex field shows the colour
// as it changes and takes one typed or pasted by hand (a bad entry is marked, changes nothing and
// a line under the field says why), and a row
// of the colours painted with last puts one into the slot with a tap. Two swatches show the slot's
// colour as it was when the picker opened and as it is now; selecting another slot while the picker
// is open makes that slot the one edited: the sliders, the cursor and both swatches take its
// colour.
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
  engine::ui::Image* alphaBar = nullptr;         // the colour from transparent (bottom) to opaque
  engine::ui::Slider* alphaSlider = nullptr;     // the alpha, 0 to 1, growing upward
  engine::ui::InputField* hexField = nullptr;
  engine::ui::Image* hexFieldFace = nullptr;  // marked while its text is no colour
  engine::Color hexFieldColor;
  engine::Color hexFieldBadColor;
  Notice* hexRefusal = nullptr;  // under the field: why an entry was refused
  std::vector<engine::ui::Button*> recentButtons;  // newest first
  engine::ui::Image* before = nullptr;             // the slot's colour when it was taken
  engine::ui::Image* now = nullptr;                // the slot's colour now

  bool TakesKeyboard() const override { return false; }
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
  void EditSlot(int slot);
  void SliderAlpha();
  void SetAlphaBar();
  void ShowHex();
  void TakeHex(const std::string& text);
  void RefuseHex(const Message& why);
  void ShowRecent();
  void TakeRecent(std::size_t index);

  engine::Vec3 PointerInField() const;
  engine::Vec2 FieldSize() const;
  void PlaceCursor(engine::Vec3 local);
  // Another slot was selected: while open, the picker takes it up.
  void TakeSlot();

  engine::TexturePtr hueTexture;
  engine::TexturePtr gradientTexture;
  engine::TexturePtr alphaTexture;
  bool isMove = false;
};

}  // namespace Program::UI
