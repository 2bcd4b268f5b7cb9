#include "editor/tool_actions.h"

#include "editor/edit_model.h"
#include "editor/get_pixels.h"
#include "palettes/palitra_panel.h"

namespace Program::Editor {

namespace {

constexpr engine::Color kErased{1, 1, 1, 0};

Model& Current() { return *EditModel::Singleton()->CurrentModel(); }

engine::Color SelectedColor() {
  return UI::PalitraPanel::ColorList()->GetCurrentItem()->GetColor();
}

// Every point gets the selected slot's colour, in one upload.
void PaintAll(const std::optional<std::vector<engine::Vec2Int>>& points) {
  if (!points || points->empty()) return;
  Current().UpdateTexture(*points, std::vector<engine::Color>(points->size(), SelectedColor()));
}

}  // namespace

engine::Vec2Int PixelUnderHit(const engine::RaycastHit& hit) {
  const engine::Texture& texture = *Current().GetTexture();
  return GetPixels::GetPixel(hit, texture.width(), texture.height());
}

void PaintPixel(engine::Vec2Int pixel) { Current().UpdateTexture({pixel}, {SelectedColor()}); }

void ErasePixel(engine::Vec2Int pixel) { Current().UpdateTexture({pixel}, {kErased}); }

void PickPixel(engine::Vec2Int pixel) {
  UI::PalitraPanel::ColorList()->EditColor(Current().GetTexture()->getPixel(pixel.x, pixel.y));
}

void FillRegion(const engine::RaycastHit& hit) {
  const engine::Texture& texture = *Current().GetTexture();
  PaintAll(GetPixels::GetPixelsFill(hit, texture.width(), texture.height()));
}

void FillRegion(engine::Vec2 texel) {
  Model& model = Current();
  const engine::Texture& texture = *model.GetTexture();
  PaintAll(GetPixels::GetPixelsFill(texel, texture.width(), texture.height(), model.GetMeshs()));
}

}  // namespace Program::Editor
