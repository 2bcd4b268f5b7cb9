/*
 * Keeps the selected slot's colour, the picker's controls and its drawn textures in step. The
 * cursor and the sliders write to the slot, whose change event brings the hex text and the now
 * swatch up to date. A typed colour, a recent one or another slot goes the other way:
 * SetColorFromPalitra reads the slot back and moves the controls to it. The textures are made in
 * onStart, so it must have run before anything draws into them.
 */
#include "palettes/color_picker_panel.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "palettes/hex_color.h"
#include "palettes/hsv.h"
#include "program/color_palitra.h"
#include "program/holder.h"
#include "program/recent_colors.h"
#include "program/scene_wiring.h"

namespace Program::UI {

namespace {
// At least one, so a rectangle with no size yet still gives a usable texture side; 255.7 gives
// 255.
int WholeUnits(float length) { return std::max(1, static_cast<int>(length)); }
}  // namespace

void ColorPickerPanel::onStart() {
  SceneReferences(*this, "scenes/color_picker_ui.cpp")
      .Need("panel", panel)
      .Need("back", back)
      .Need("textureUp", textureUp)
      .Need("texturePicker", texturePicker)
      .Need("slider", slider)
      .Need("joystic", joystic)
      .Need("alphaSlider", alphaSlider)
      .Need("alphaBar", alphaBar)
      .Need("hexField", hexField)
      .Need("hexFieldFace", hexFieldFace)
      .Need("hexRefusal", hexRefusal)
      .Need("recentButtons", recentButtons)
      .Check();
  back->onClick.add([this] { ClosePanel(); });
  slider->onValueChanged.add([this](float) { SliderRGB(); });
  alphaSlider->onValueChanged.add([this](float) { SliderAlpha(); });
  hexField->onEndEdit.add([this](const std::string& text) { TakeHex(text); });
  hexField->onLimitReached.add([this] {
    RefuseHex({"Слишком длинно: цвет пишется как #RGB, #RRGGBB или #RRGGBBAA",
               "Too long: a colour is #RGB, #RRGGBB or #RRGGBBAA"});
  });
  for (std::size_t i = 0; i < recentButtons.size(); ++i) {
    // The button stands for a place in the list, not for a colour: TakeRecent looks the colour up
    // when it is tapped.
    recentButtons[i]->onClick.add([this, i] { TakeRecent(i); });
  }
  Holder<ColorPalitra>::Required().EditSlotColor.add(this, &ColorPickerPanel::EditSlot);
  Holder<ColorPalitra>::Required().TakeItem.add(this, &ColorPickerPanel::TakeSlot);
  RecentColors::Kept().EditRecent.add(this, &ColorPickerPanel::ShowRecent);
  InitializedParams();
  ShowRecent();
}

// Runs for the picker's own writes too, open or closed. It leaves the sliders and the cursor
// alone, so a drag is not disturbed by its own effect.
void ColorPickerPanel::EditSlot(int slot) {
  const ColorPalitra& slots = Holder<ColorPalitra>::Required();
  if (slot != slots.Current()) return;
  ShowHex();
  now->color = slots.GetCurrentColor();
}

// While closed just the text follows the slot; OpenCallBack brings the rest up to date.
void ColorPickerPanel::TakeSlot() {
  if (IsOpen())
    SetColorFromPalitra();
  else
    ShowHex();
}

engine::Vec2 ColorPickerPanel::FieldSize() const {
  engine::Vec2 size = texturePicker->rectTransform()->rect().size;
  return {static_cast<float>(WholeUnits(size.x)), static_cast<float>(WholeUnits(size.y))};
}

void ColorPickerPanel::InitializedParams() {
  // The bar runs from hue 1 at the bottom row to hue 0 at the top, both red.
  int barHeight = std::max(2, static_cast<int>(textureUp->rectTransform()->rect().size.y));
  hueTexture = std::make_shared<engine::Texture>(1, barHeight);
  for (int i = 0; i < barHeight; ++i) {
    // Five rows give hues 1, 0.75, 0.5, 0.25 and 0. The height is at least 2, or this would divide
    // by zero.
    float hue = 1 - static_cast<float>(i) / static_cast<float>(barHeight - 1);
    hueTexture->setPixel(0, i, HsvToRgb({hue, 1, 1}));
  }
  hueTexture->apply();
  textureUp->sprite = engine::ui::Sprite::whole(hueTexture);

  // At least 2 here too, since SetAlphaBar divides by the height less one.
  int alphaHeight = std::max(2, static_cast<int>(alphaBar->rectTransform()->rect().size.y));
  alphaTexture = std::make_shared<engine::Texture>(1, alphaHeight);
  alphaBar->sprite = engine::ui::Sprite::whole(alphaTexture);

  engine::Vec2 field = FieldSize();
  gradientTexture =
      std::make_shared<engine::Texture>(static_cast<int>(field.x), static_cast<int>(field.y));
  texturePicker->sprite = engine::ui::Sprite::whole(gradientTexture);
}

void ColorPickerPanel::SetGradient() {
  float hue = slider->value();
  int w = gradientTexture->width();
  int h = gradientTexture->height();
  for (int i = 0; i < h; ++i) {
    for (int j = 0; j < w; ++j) {
      // Saturation goes by column and value by row, and neither reaches 1: of 200 columns the last
      // has 199/200.
      gradientTexture->setPixel(j, i,
                                HsvToRgb({hue, static_cast<float>(j) / static_cast<float>(w),
                                          static_cast<float>(i) / static_cast<float>(h)}));
    }
  }
  gradientTexture->apply();
}

// The colour of the cursor's place, worked out from the hue, saturation and value there instead
// of read from the field's picture: its corners give the pure colours.
engine::Color ColorPickerPanel::GetColorJoistic() const {
  engine::Vec3 cursor = joystic->transform().localPosition();
  engine::Vec2 field = FieldSize();
  auto across = [](float at, float extent) {
    return extent > 0 ? std::clamp(at / extent, 0.0f, 1.0f) : 0.0f;
  };
  // In a field of 200 by 100, a cursor at 50, 100 gives saturation 0.25 and value 1.
  return HsvToRgb({slider->value(), across(cursor.x, field.x), across(cursor.y, field.y)});
}

engine::Vec3 ColorPickerPanel::PointerInField() const {
  engine::Vec2 p = runtime().input().pointerPosition();
  // The inverse transform undoes the scale the layout puts on the field, so the result is in the
  // units FieldSize and the cursor use.
  return texturePicker->transform().inverseTransformPoint({p.x, p.y, 0});
}

bool ColorPickerPanel::CheckMouseInPicker() const {
  engine::Vec3 local = PointerInField();
  engine::Vec2 field = FieldSize();
  return local.x >= 0 && local.x <= field.x && local.y >= 0 && local.y <= field.y;
}

void ColorPickerPanel::PlaceCursor(engine::Vec3 local) {
  joystic->transform().setLocalPosition(local);
  joystic->adoptLocalPosition();
}

void ColorPickerPanel::update() {
  if (!IsOpen()) return;
  const engine::Input& input = runtime().input();
  // A drag must begin inside the field but may leave it: with the pointer at 260 in a field 200
  // wide, the cursor is held at 200, saturation 1.
  if (input.pointerWentDown() && CheckMouseInPicker()) isMove = true;
  if (input.pointerWentUp()) {
    isMove = false;
    return;
  }
  if (!isMove) return;
  engine::Vec3 local = PointerInField();
  engine::Vec2 field = FieldSize();
  PlaceCursor({std::clamp(local.x, 0.0f, field.x), std::clamp(local.y, 0.0f, field.y), local.z});
  SetColorPalitra(GetColorJoistic());
}

void ColorPickerPanel::SliderRGB() {
  // The cursor stays where it is, so its saturation and value carry over to the new hue.
  SetGradient();
  SetColorPalitra(GetColorJoistic());
}

// Only the alpha changes: the colour is the slot's, not the field's sample of it.
void ColorPickerPanel::SliderAlpha() {
  SetColorPalitra(Holder<ColorPalitra>::Required().GetCurrentColor());
}

// The slot takes the field's colour with the alpha slider's alpha.
void ColorPickerPanel::SetColorPalitra(engine::Color color) {
  ColorPalitra& slots = Holder<ColorPalitra>::Required();
  // The alpha of the colour passed in is dropped for the slider's. The bar is redrawn after this
  // write because it reads the slot.
  slots.SetColor(slots.Current(), {color.r, color.g, color.b, alphaSlider->value()});
  SetAlphaBar();
}

void ColorPickerPanel::SetAlphaBar() {
  engine::Color c = Holder<ColorPalitra>::Required().GetCurrentColor();
  int h = alphaTexture->height();
  for (int i = 0; i < h; ++i) {
    // The slot's own alpha plays no part: the rows run from 0 to 1 whatever it is.
    alphaTexture->setPixel(0, i,
                           {c.r, c.g, c.b, static_cast<float>(i) / static_cast<float>(h - 1)});
  }
  alphaTexture->apply();
}

void ColorPickerPanel::SetColorFromPalitra() {
  engine::Color color = Holder<ColorPalitra>::Required().GetCurrentColor();
  before->color = color;
  now->color = color;
  Hsv hsv = RgbToHsv(color);
  // Set without notifying: SliderRGB would otherwise overwrite the slot with a colour taken from
  // the cursor's old place. The hue must be in before SetGradient reads it.
  slider->setValueWithoutNotify(hsv.h);
  alphaSlider->setValueWithoutNotify(color.a);
  SetGradient();
  SetAlphaBar();
  engine::Vec2 field = FieldSize();
  PlaceCursor({hsv.s * field.x, hsv.v * field.y, 0});
  ShowHex();
}

void ColorPickerPanel::ShowHex() {
  if (hexField->isEditing()) return;  // the user's own text stays while typed
  hexField->setTextWithoutNotify(HexOf(Holder<ColorPalitra>::Required().GetCurrentColor()));
  hexFieldFace->color = hexFieldColor;
  hexRefusal->ShowPlain(Message{});
}

void ColorPickerPanel::RefuseHex(const Message& why) {
  hexFieldFace->color = hexFieldBadColor;
  hexRefusal->ShowWarning(why);
}

void ColorPickerPanel::TakeHex(const std::string& text) {
  std::optional<engine::Color> color = ParseHexColor(text);
  if (!color) {
    RefuseHex({"Это не цвет: введите #RGB, #RRGGBB или #RRGGBBAA",
               "Not a colour: type #RGB, #RRGGBB or #RRGGBBAA"});
    return;
  }
  ColorPalitra& slots = Holder<ColorPalitra>::Required();
  // Written directly, not through SetColorPalitra, which would put the slider's alpha in place of
  // this colour's; SetColorFromPalitra then moves the slider to it.
  slots.SetColor(slots.Current(), *color);
  // Reset here as well, since ShowHex returns early while the field is being edited.
  hexFieldFace->color = hexFieldColor;
  SetColorFromPalitra();
}

void ColorPickerPanel::ShowRecent() {
  const std::vector<engine::Color>& colors = RecentColors::Kept().Colors();
  for (std::size_t i = 0; i < recentButtons.size(); ++i) {
    engine::ui::Button& button = *recentButtons[i];
    bool shown = i < colors.size();
    // With 8 buttons and 3 colours, the last 5 buttons are hidden.
    button.gameObject().setActive(shown);
    if (!shown) continue;
    if (auto* face = button.gameObject().getComponent<engine::ui::Image>()) face->color = colors[i];
  }
}

void ColorPickerPanel::TakeRecent(std::size_t index) {
  const std::vector<engine::Color>& colors = RecentColors::Kept().Colors();
  if (index >= colors.size()) return;
  ColorPalitra& slots = Holder<ColorPalitra>::Required();
  slots.SetColor(slots.Current(), colors[index]);
  SetColorFromPalitra();
}

void ColorPickerPanel::OpenCallBack() {
  panel->setActive(true);
  SetColorFromPalitra();
}

void ColorPickerPanel::CloseCallBack() { panel->setActive(false); }

}  // namespace Program::UI
