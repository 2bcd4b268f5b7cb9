#include "editor/single_pixel_tools.h"

#include "editor/edit_model.h"
#include "engine/core/log.h"
#include "palettes/palitra_panel.h"

namespace Program::Editor {

namespace {

constexpr engine::Color kErased{1, 1, 1, 0};

Model& Current() { return *EditModel::Singleton()->CurrentModel(); }

engine::Vec2Int PixelUnderHit(const engine::RaycastHit& hit) {
  const engine::Texture& texture = *Current().GetTexture();
  return PixelOfHit(hit.textureCoord, texture.width(), texture.height());
}

engine::Color SelectedColor() {
  return UI::PalitraPanel::ColorList()->GetCurrentItem()->GetColor();
}

void Write(engine::Vec2Int pixel, engine::Color color) { Current().UpdateTexture({pixel}, {color}); }

void Pick(engine::Vec2Int pixel) {
  engine::Color color = Current().GetTexture()->getPixel(pixel.x, pixel.y);
  UI::PalitraPanel::ColorList()->EditColor(color);
}

}  // namespace

engine::Vec2Int PixelOfHit(engine::Vec2 uv, int width, int height) {
  return {static_cast<int>(uv.x * static_cast<float>(width)),
          static_cast<int>(uv.y * static_cast<float>(height))};
}

engine::Vec2Int PixelOfUV(engine::Vec2 pos) { return {static_cast<int>(pos.x), static_cast<int>(pos.y)}; }

void PaintTassel::SetParams() {
  engine::log::info("2");
  SetTypeInstrument(Instrument::Paint);
  SetIsSaveHistory(true);
}
void PaintTassel::Work(const engine::RaycastHit& hit) { Write(PixelUnderHit(hit), SelectedColor()); }
void PaintTassel::WorkUV(engine::Vec2 pos) { Write(PixelOfUV(pos), SelectedColor()); }

void Erase::SetParams() {
  SetTypeInstrument(Instrument::Erase);
  SetIsSaveHistory(true);
}
void Erase::Work(const engine::RaycastHit& hit) { Write(PixelUnderHit(hit), kErased); }
void Erase::WorkUV(engine::Vec2 pos) { Write(PixelOfUV(pos), kErased); }

void TakeColor::SetParams() {
  SetTypeInstrument(Instrument::TakeColor);
  SetIsSaveHistory(false);
}
void TakeColor::Work(const engine::RaycastHit& hit) { Pick(PixelUnderHit(hit)); }
void TakeColor::WorkUV(engine::Vec2 pos) { Pick(PixelOfUV(pos)); }

}  // namespace Program::Editor
