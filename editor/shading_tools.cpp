/*
 * Shifts, scatters or replaces colours in the edited picture around a touched pixel. SetParams
 * sets a tool's instrument and history flag; WorkAt applies the tool at one pixel.
 */
#include "editor/shading_tools.h"

namespace Program::Editor {

void ShadeTassel::WorkAt(engine::Vec2Int pixel) {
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
void Noise::WorkAt(engine::Vec2Int pixel) {
  NoiseSquare(Edited(), pixel, valueStep, random, changed);
}

void Replace::SetParams() {
  SetTypeInstrument(Instrument::Replace);
  SetIsSaveHistory(true);
}
void Replace::WorkAt(engine::Vec2Int pixel) {
  if (replaced) return;
  // Without the flag, dragging on to another colour would replace that one too.
  replaced = true;
  ReplaceColour(Edited(), pixel);
}

}  // namespace Program::Editor
