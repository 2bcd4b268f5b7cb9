#include "editor/tool_actions.h"

#include "editor/edit_model.h"
#include "editor/get_pixels.h"
#include "program/brush_size.h"
#include "program/color_palitra.h"
#include "program/holder.h"
#include "program/mirror_paint.h"
#include "program/recent_colors.h"

namespace Program::Editor {

namespace {

constexpr engine::Color kErased{1, 1, 1, 0};

engine::Color SelectedColor() { return Holder<UI::ColorPalitra>::Required().GetCurrentColor(); }

// The points and, while mirror painting is on, their mirrors on the current model; every texel
// once, so that a texel that is its own mirror, or a face that is its own, is written once.
std::vector<engine::Vec2Int> WithMirror(const Model& model, std::vector<engine::Vec2Int> points) {
  const TexelMirror* mirror = model.GetMirror();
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
void WriteAll(Model& model, std::vector<engine::Vec2Int> points, engine::Color color) {
  if (points.empty()) return;
  std::vector<engine::Vec2Int> all = WithMirror(model, std::move(points));
  model.UpdateTexture(all, std::vector<engine::Color>(all.size(), color));
}

// Writes with the selected colour, which becomes the most recent one painted with.
void PaintAll(Model& model, std::optional<std::vector<engine::Vec2Int>> points) {
  if (!points || points->empty()) return;
  UI::RecentColors::Kept().Use(SelectedColor());
  WriteAll(model, std::move(*points), SelectedColor());
}

}  // namespace

Model& Edited() { return *EditModel::Required().CurrentModel(); }

engine::Vec2Int PixelUnderHit(const Model& model, const engine::RaycastHit& hit) {
  const engine::Texture& texture = *model.GetTexture();
  return GetPixels::GetPixel(hit, texture.width(), texture.height());
}

std::vector<engine::Vec2Int> BrushSquare(const Model& model, engine::Vec2Int centre, int size) {
  const TexelFaces* faces = model.GetFaces();
  int face = faces != nullptr ? faces->FaceAt(centre) : -1;
  if (face < 0 || size <= 1) return {centre};
  // Texture rows run upward, so the rows below the centre in the file are at lower y.
  int first = size == 2 ? 0 : -(size / 2);
  std::vector<engine::Vec2Int> square;
  for (int down = first; down < first + size; ++down) {
    for (int right = first; right < first + size; ++right) {
      engine::Vec2Int texel{centre.x + right, centre.y - down};
      if (faces->FaceAt(texel) == face) square.push_back(texel);
    }
  }
  return square;
}

void PaintSquare(Model& model, engine::Vec2Int pixel) {
  PaintAll(model, BrushSquare(model, pixel, Holder<BrushSize>::Required().Size()));
}

void EraseSquare(Model& model, engine::Vec2Int pixel) {
  WriteAll(model, BrushSquare(model, pixel, Holder<BrushSize>::Required().Size()), kErased);
}

void PickPixel(const Model& model, engine::Vec2Int pixel) {
  Holder<UI::ColorPalitra>::Required().EditColor(model.GetTexture()->getPixel(pixel.x, pixel.y));
}

void FillRegion(Model& model, const engine::RaycastHit& hit) {
  const engine::Texture& texture = *model.GetTexture();
  PaintAll(model, GetPixels::GetPixelsFill(hit, texture.width(), texture.height()));
}

void FillRegion(Model& model, engine::Vec2 texel) {
  const engine::Texture& texture = *model.GetTexture();
  PaintAll(model,
           GetPixels::GetPixelsFill(texel, texture.width(), texture.height(), model.GetMeshs()));
}

}  // namespace Program::Editor
