#include "editor/fill.h"

#include "editor/edit_model.h"
#include "editor/get_pixels.h"
#include "palettes/palitra_panel.h"

namespace Program::Editor {

namespace {

Model& Current() { return *EditModel::Singleton()->CurrentModel(); }

// Every point gets the selected slot's colour, in one upload.
void Paint(const std::optional<std::vector<engine::Vec2Int>>& points) {
  if (!points || points->empty()) return;
  engine::Color color = UI::PalitraPanel::ColorList()->GetCurrentItem()->GetColor();
  Current().UpdateTexture(*points, std::vector<engine::Color>(points->size(), color));
}

}  // namespace

void Fill::SetParams() {
  SetTypeInstrument(Instrument::FillColor);
  SetIsSaveHistory(true);
}

void Fill::Work(const engine::RaycastHit& hit) {
  const engine::Texture& texture = *Current().GetTexture();
  Paint(GetPixels::GetPixelsFill(hit, texture.width(), texture.height()));
}

void Fill::WorkUV(engine::Vec2 pos) {
  Model& model = Current();
  const engine::Texture& texture = *model.GetTexture();
  Paint(GetPixels::GetPixelsFill(pos, texture.width(), texture.height(), model.GetMeshs()));
}

}  // namespace Program::Editor
