#include "palettes/color_picker_panel.h"

#include <algorithm>

#include "engine/core/runtime.h"
#include "palettes/hsv.h"
#include "program/color_palitra.h"
#include "program/holder.h"

namespace Program::UI {

namespace {
int WholeUnits(float length) { return std::max(1, static_cast<int>(length)); }
}  // namespace

void ColorPickerPanel::onStart() {
  back->onClick.add([this] { ClosePanel(); });
  slider->onValueChanged.add([this](float) { SliderRGB(); });
  InitializedParams();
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
    float hue = 1 - static_cast<float>(i) / static_cast<float>(barHeight - 1);
    hueTexture->setPixel(0, i, HsvToRgb({hue, 1, 1}));
  }
  hueTexture->apply();
  textureUp->sprite = engine::ui::Sprite::whole(hueTexture);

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
      gradientTexture->setPixel(j, i,
                                HsvToRgb({hue, static_cast<float>(j) / static_cast<float>(w),
                                          static_cast<float>(i) / static_cast<float>(h)}));
    }
  }
  gradientTexture->apply();
}

engine::Color ColorPickerPanel::GetColorJoistic() const {
  engine::Vec3 cursor = joystic->transform().localPosition();
  float w = static_cast<float>(gradientTexture->width());
  float h = static_cast<float>(gradientTexture->height());
  float x = std::min(std::max(1.0f, cursor.x), w - 1);
  float y = std::min(std::max(1.0f, cursor.y), h - 1);
  engine::Color sample = gradientTexture->getPixelBilinear(x / w, y / h);
  sample.a = 1;
  return sample;
}

engine::Vec3 ColorPickerPanel::PointerInField() const {
  engine::Vec2 p = runtime().input().pointerPosition();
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
  SetGradient();
  SetColorPalitra(GetColorJoistic());
}

void ColorPickerPanel::SetColorPalitra(engine::Color color) {
  Holder<ColorPalitra>::Required().EditColor(color);
}

void ColorPickerPanel::SetColorFromPalitra() {
  Hsv hsv = RgbToHsv(Holder<ColorPalitra>::Required().GetCurrentColor());
  slider->setValueWithoutNotify(hsv.h);
  SetGradient();
  engine::Vec2 size = texturePicker->rectTransform()->rect().size;
  PlaceCursor({hsv.s * size.x, hsv.v * size.y, 0});
}

void ColorPickerPanel::OpenCallBack() {
  panel->setActive(true);
  SetColorFromPalitra();
}

void ColorPickerPanel::CloseCallBack() { panel->setActive(false); }

}  // namespace Program::UI
