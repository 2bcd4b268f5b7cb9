#include "editor/shading_tools.h"

namespace Program::Editor {

void ShadeTassel::Work(const engine::RaycastHit& hit) { ShadeAt(PixelUnderHit(Edited(), hit)); }
void ShadeTassel::WorkUV(engine::Vec2 pos) { ShadeAt(PixelOfTexel(pos)); }
void ShadeTassel::ShadeAt(engine::Vec2Int pixel) {
  ShadeSquare(Edited(), pixel, Direction() * valueStep, changed);
}

void Lighten::SetParams() {
  SetTypeInstrument(Instrument::Lighten);
  SetIsSaveHistory(true);
}

void Darken::SetParams() {
  SetTypeInstrument(Instrument::Darken);
  SetIsSaveHistory(true);
}

void Noise::SetParams() {
  SetTypeInstrument(Instrument::Noise);
  SetIsSaveHistory(true);
  random.seed(seed);
}
void Noise::Work(const engine::RaycastHit& hit) { NoiseAt(PixelUnderHit(Edited(), hit)); }
void Noise::WorkUV(engine::Vec2 pos) { NoiseAt(PixelOfTexel(pos)); }
void Noise::NoiseAt(engine::Vec2Int pixel) {
  NoiseSquare(Edited(), pixel, valueStep, random, changed);
}

void Replace::SetParams() {
  SetTypeInstrument(Instrument::Replace);
  SetIsSaveHistory(true);
}
void Replace::Work(const engine::RaycastHit& hit) { ReplaceAt(PixelUnderHit(Edited(), hit)); }
void Replace::WorkUV(engine::Vec2 pos) { ReplaceAt(PixelOfTexel(pos)); }
void Replace::ReplaceAt(engine::Vec2Int pixel) {
  if (replaced) return;
  replaced = true;
  ReplaceColour(Edited(), pixel);
}

}  // namespace Program::Editor
