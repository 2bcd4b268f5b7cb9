#include "editor/single_pixel_tools.h"

#include "editor/tool_actions.h"
#include "engine/core/log.h"

namespace Program::Editor {

void PaintTassel::SetParams() {
  engine::log::info("2");
  SetTypeInstrument(Instrument::Paint);
  SetIsSaveHistory(true);
}
void PaintTassel::Work(const engine::RaycastHit& hit) {
  PaintSquare(Edited(), PixelUnderHit(Edited(), hit));
}
void PaintTassel::WorkUV(engine::Vec2 pos) { PaintSquare(Edited(), PixelOfTexel(pos)); }

void Erase::SetParams() {
  SetTypeInstrument(Instrument::Erase);
  SetIsSaveHistory(true);
}
void Erase::Work(const engine::RaycastHit& hit) {
  EraseSquare(Edited(), PixelUnderHit(Edited(), hit));
}
void Erase::WorkUV(engine::Vec2 pos) { EraseSquare(Edited(), PixelOfTexel(pos)); }

void TakeColor::SetParams() {
  SetTypeInstrument(Instrument::TakeColor);
  SetIsSaveHistory(false);
}
void TakeColor::Work(const engine::RaycastHit& hit) {
  PickPixel(Edited(), PixelUnderHit(Edited(), hit));
}
void TakeColor::WorkUV(engine::Vec2 pos) { PickPixel(Edited(), PixelOfTexel(pos)); }

}  // namespace Program::Editor
