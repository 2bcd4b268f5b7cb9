/*
 * Passes a hit on the model or a 2D position to the matching FillRegion overload for Edited().
 */
#include "editor/fill.h"

#include "editor/tool_actions.h"

namespace Program::Editor {

void Fill::SetParams() {
  SetTypeInstrument(Instrument::FillColor);
  SetIsSaveHistory(true);
}

void Fill::Work(const engine::RaycastHit& hit) { FillRegion(Edited(), hit); }

void Fill::WorkUV(engine::Vec2 pos) { FillRegion(Edited(), pos); }

}  // namespace Program::Editor
