/*
 * Hands the pixel being worked at to the matching shared action, while SetParams names the
 * instrument and says whether its work goes into history.
 */
#include "editor/single_pixel_tools.h"

#include "editor/tool_actions.h"
#include "engine/core/log.h"

namespace Program::Editor {

void PaintTassel::SetParams() {
  engine::log::info("2");
  SetTypeInstrument(Instrument::Paint);
  SetIsSaveHistory(true);
}
void PaintTassel::WorkAt(engine::Vec2Int pixel) { PaintSquare(Edited(), pixel); }

void Erase::SetParams() {
  SetTypeInstrument(Instrument::Erase);
  SetIsSaveHistory(true);
}
void Erase::WorkAt(engine::Vec2Int pixel) { EraseSquare(Edited(), pixel); }

void TakeColor::SetParams() {
  SetTypeInstrument(Instrument::TakeColor);
  // Picking sets the slot's colour, not a texel, so history is off.
  SetIsSaveHistory(false);
}
void TakeColor::WorkAt(engine::Vec2Int pixel) { PickPixel(Edited(), pixel); }

}  // namespace Program::Editor
