#include "editor/tool_actions.h"

#include "editor/edit_model.h"
#include "editor/get_pixels.h"
#include "program/color_palitra.h"
#include "program/holder.h"
#include "program/mirror_paint.h"
#include "program/recent_colors.h"

namespace Program::Editor {

namespace {

constexpr engine::Color kErased{1, 1, 1, 0};

Model& Current() { return *EditModel::Required().CurrentModel(); }

engine::Color SelectedColor() { return Holder<UI::ColorPalitra>::Required().GetCurrentColor(); }

// The points and, while mirror painting is on, their mirrors on the current model; every texel
// once, so that a texel that is its own mirror, or a face that is its own, is written once.
std::vector<engine::Vec2Int> WithMirror(std::vector<engine::Vec2Int> points) {
  const TexelMirror* mirror = Current().GetMirror();
  if (mirror == nullptr || !Holder<MirrorPaint>::Required().IsOn()) return points;
  std::vector<bool> written(static_cast<std::size_t>(mirror->Width() * mirror->Height()), false);
  auto firstTime = [&](engine::Vec2Int p) {
    if (p.x < 0 || p.y < 0 || p.x >= mirror->Width() || p.y >= mirror->Height()) return true;
    auto index = static_cast<std::size_t>(p.y * mirror->Width() + p.x);
    bool first = !written[index];
    written[index] = true;
    return first;
  };
  std::vector<engine::Vec2Int> all;
  all.reserve(points.size() * 2);
  for (engine::Vec2Int p : points) {
    if (firstTime(p)) all.push_back(p);
  }
  for (engine::Vec2Int p : points) {
    std::optional<engine::Vec2Int> partner = mirror->Partner(p);
    if (partner && firstTime(*partner)) all.push_back(*partner);
  }
  return all;
}

// Every point and its mirror get the colour, in one upload.
void WriteAll(std::vector<engine::Vec2Int> points, engine::Color color) {
  if (points.empty()) return;
  std::vector<engine::Vec2Int> all = WithMirror(std::move(points));
  Current().UpdateTexture(all, std::vector<engine::Color>(all.size(), color));
}

// Writes with the selected colour, which becomes the most recent one painted with.
void PaintAll(std::optional<std::vector<engine::Vec2Int>> points) {
  if (!points || points->empty()) return;
  UI::RecentColors::Kept().Use(SelectedColor());
  WriteAll(std::move(*points), SelectedColor());
}

}  // namespace

engine::Vec2Int PixelUnderHit(const engine::RaycastHit& hit) {
  const engine::Texture& texture = *Current().GetTexture();
  return GetPixels::GetPixel(hit, texture.width(), texture.height());
}

void PaintPixel(engine::Vec2Int pixel) { PaintAll(std::vector<engine::Vec2Int>{pixel}); }

void ErasePixel(engine::Vec2Int pixel) { WriteAll({pixel}, kErased); }

void PickPixel(engine::Vec2Int pixel) {
  Holder<UI::ColorPalitra>::Required().EditColor(
      Current().GetTexture()->getPixel(pixel.x, pixel.y));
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
