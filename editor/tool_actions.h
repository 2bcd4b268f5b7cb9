#pragma once

#include <random>
#include <vector>

#include "editor/model.h"
#include "engine/math/vector.h"
#include "engine/physics/collider.h"

namespace Program::Editor {

// What the tools do to a model, under a hit on its mesh or at a texel of the UV view, with the
// colour slots and the mirror switch of the shared state. The brush, eraser, eyedropper and fill
// components and the single-component painter share them, on the model being edited. While mirror
// painting is on, every write also goes to the texels' mirrors on the model.

// The model being edited, which the tools act on.
Model& Edited();

// The texels of the brush's square of the given size around a centre texel, on the centre's face
// only: size 2 takes the centre, the texel right of it and the two below them (as a file shows
// the picture), size 3 the 3 x 3 square centred on it. A centre on no face paints alone.
std::vector<engine::Vec2Int> BrushSquare(const Model& model, engine::Vec2Int centre, int size);

// The selected slot's colour into the brush's square around the pixel.
void PaintSquare(Model& model, engine::Vec2Int pixel);
// Transparent white, (1, 1, 1, 0), into the brush's square around the pixel.
void EraseSquare(Model& model, engine::Vec2Int pixel);
// The texels one stroke of a shading brush has changed, so that it changes each of them once.
class StrokeTexels {
 public:
  void Clear() { changed.clear(); }
  // True the first time in the stroke that a texel inside a texture of this size is offered.
  bool First(engine::Vec2Int texel, int width, int height);

 private:
  std::vector<bool> changed;
};

// The colour with its HSV value moved by `step` (of the full range, 0..1) and clamped; hue,
// saturation and alpha kept.
engine::Color MoveValue(engine::Color colour, float step);
// Every texel of the brush's square, and its mirror, that is not transparent and that the stroke
// has not changed yet: its own colour with the value moved by `step`.
void ShadeSquare(Model& model, engine::Vec2Int pixel, float step, StrokeTexels& changed);
// Every texel of the brush's square that the stroke has not changed yet: the selected slot's
// colour with the value moved by a random amount within ±spread; a texel's mirror gets the same.
void NoiseSquare(Model& model, engine::Vec2Int pixel, float spread, std::mt19937& random,
                 StrokeTexels& changed);
// Every texel of the model's texture whose RGBA is exactly the pixel's: the selected slot's
// colour. Mirror painting does not apply.
void ReplaceColour(Model& model, engine::Vec2Int pixel);
// The pixel's colour into the selected slot, opaque.
void PickPixel(const Model& model, engine::Vec2Int pixel);
// The selected slot's colour into every pixel of the mesh region under the hit, or of the region
// whose triangle holds the texel.
void FillRegion(Model& model, const engine::RaycastHit& hit);
void FillRegion(Model& model, engine::Vec2 texel);

// The pixel of the model's texture under a hit.
engine::Vec2Int PixelUnderHit(const Model& model, const engine::RaycastHit& hit);
// The pixel the UV view names: its whole-number coordinates.
inline engine::Vec2Int PixelOfTexel(engine::Vec2 texel) {
  return {static_cast<int>(texel.x), static_cast<int>(texel.y)};
}

}  // namespace Program::Editor
