#include "editor/tool_actions.h"

#include <algorithm>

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

// A texel to write and the index of the point it comes from: the point itself or its mirror.
struct Target {
  engine::Vec2Int texel;
  std::size_t from;
};

// The points and, while mirror painting is on, their mirrors on the current model; every texel
// once, so that a texel that is its own mirror, or a face that is its own, is written once.
std::vector<Target> WithMirror(const Model& model, const std::vector<engine::Vec2Int>& points) {
  std::vector<Target> all;
  all.reserve(points.size() * 2);
  const TexelMirror* mirror = model.GetMirror();
  if (mirror == nullptr || !Holder<MirrorPaint>::Required().IsOn()) {
    for (std::size_t i = 0; i < points.size(); ++i) all.push_back({points[i], i});
    return all;
  }
  std::vector<bool> written(static_cast<std::size_t>(mirror->Width() * mirror->Height()), false);
  auto firstTime = [&](engine::Vec2Int p) {
    if (p.x < 0 || p.y < 0 || p.x >= mirror->Width() || p.y >= mirror->Height()) return true;
    auto index = static_cast<std::size_t>(p.y * mirror->Width() + p.x);
    bool first = !written[index];
    written[index] = true;
    return first;
  };
  for (std::size_t i = 0; i < points.size(); ++i) {
    if (firstTime(points[i])) all.push_back({points[i], i});
  }
  for (std::size_t i = 0; i < points.size(); ++i) {
    std::optional<engine::Vec2Int> partner = mirror->Partner(points[i]);
    if (partner && firstTime(*partner)) all.push_back({*partner, i});
  }
  return all;
}

// Every point and its mirror get the colour, in one upload.
void WriteAll(Model& model, const std::vector<engine::Vec2Int>& points, engine::Color color) {
  if (points.empty()) return;
  std::vector<engine::Vec2Int> all;
  for (const Target& target : WithMirror(model, points)) all.push_back(target.texel);
  model.UpdateTexture(all, std::vector<engine::Color>(all.size(), color));
}

std::vector<engine::Vec2Int> SquareOfTheBrush(const Model& model, engine::Vec2Int pixel) {
  return BrushSquare(model, pixel, Holder<BrushSize>::Required().Size());
}

// Writes with the selected colour, which becomes the most recent one painted with.
void PaintAll(Model& model, std::optional<std::vector<engine::Vec2Int>> points) {
  if (!points || points->empty()) return;
  UI::RecentColors::Kept().Use(SelectedColor());
  WriteAll(model, *points, SelectedColor());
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
  PaintAll(model, SquareOfTheBrush(model, pixel));
}

void EraseSquare(Model& model, engine::Vec2Int pixel) {
  WriteAll(model, SquareOfTheBrush(model, pixel), kErased);
}

bool StrokeTexels::First(engine::Vec2Int texel, int width, int height) {
  if (texel.x < 0 || texel.y < 0 || texel.x >= width || texel.y >= height) return false;
  std::size_t size = static_cast<std::size_t>(width * height);
  if (changed.size() != size) changed.assign(size, false);
  auto index = static_cast<std::size_t>(texel.y * width + texel.x);
  if (changed[index]) return false;
  changed[index] = true;
  return true;
}

engine::Color MoveValue(engine::Color colour, float step) {
  float value = std::max({colour.r, colour.g, colour.b});
  float moved = std::clamp(value + step, 0.0f, 1.0f);
  // Scaling the three channels together moves the value and keeps hue and saturation; black has
  // neither, and turns grey.
  if (value <= 0) return {moved, moved, moved, colour.a};
  float scale = moved / value;
  return {colour.r * scale, colour.g * scale, colour.b * scale, colour.a};
}

void ShadeSquare(Model& model, engine::Vec2Int pixel, float step, StrokeTexels& changed) {
  const engine::Texture& texture = *model.GetTexture();
  std::vector<engine::Vec2Int> points;
  std::vector<engine::Color> colours;
  for (const Target& target : WithMirror(model, SquareOfTheBrush(model, pixel))) {
    engine::Color now = texture.getPixel(target.texel.x, target.texel.y);
    if (now.a <= 0) continue;
    if (!changed.First(target.texel, texture.width(), texture.height())) continue;
    points.push_back(target.texel);
    colours.push_back(MoveValue(now, step));
  }
  model.UpdateTexture(points, colours);
}

void NoiseSquare(Model& model, engine::Vec2Int pixel, float spread, std::mt19937& random,
                 StrokeTexels& changed) {
  const engine::Texture& texture = *model.GetTexture();
  engine::Color slot = SelectedColor();
  std::vector<engine::Vec2Int> square = SquareOfTheBrush(model, pixel);
  // One draw a texel of the square, in the square's order, whether or not the stroke changed it
  // already: the same seed and the same touches give the same picture.
  std::vector<engine::Color> noisy;
  for (std::size_t i = 0; i < square.size(); ++i) {
    float unit = static_cast<float>(random()) / 4294967295.0f;  // 0..1, the same on every system
    noisy.push_back(MoveValue(slot, (unit * 2 - 1) * spread));
  }
  std::vector<engine::Vec2Int> points;
  std::vector<engine::Color> colours;
  for (const Target& target : WithMirror(model, square)) {
    if (!changed.First(target.texel, texture.width(), texture.height())) continue;
    points.push_back(target.texel);
    colours.push_back(noisy[target.from]);
  }
  if (points.empty()) return;
  UI::RecentColors::Kept().Use(slot);
  model.UpdateTexture(points, colours);
}

void ReplaceColour(Model& model, engine::Vec2Int pixel) {
  const engine::Texture& texture = *model.GetTexture();
  if (pixel.x < 0 || pixel.y < 0 || pixel.x >= texture.width() || pixel.y >= texture.height())
    return;
  engine::Color32 tapped = texture.getPixel32(pixel.x, pixel.y);
  std::vector<engine::Vec2Int> points;
  for (int y = 0; y < texture.height(); ++y) {
    for (int x = 0; x < texture.width(); ++x) {
      if (texture.getPixel32(x, y) == tapped) points.push_back({x, y});
    }
  }
  UI::RecentColors::Kept().Use(SelectedColor());
  model.UpdateTexture(points, std::vector<engine::Color>(points.size(), SelectedColor()));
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
