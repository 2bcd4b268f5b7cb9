/*
 * Builds the box mesh for one layer of a body part.
 */
#include "scenes/skin_parts.h"

#include "editor/model_kind.h"
#include "scenes/box_mesh.h"

namespace scenes {

engine::MeshPtr makeSkinLayer(const SkinPart& part, bool outerLayer, engine::Vec3 offset) {
  // Grows the outer layer on every side: 8 wide with a grow of 0.5 becomes 9.
  float grow = outerLayer ? part.grow : 0;
  engine::Vec3 margin{grow, grow, grow};
  return makeBox(part.min - margin + offset, part.max + margin + offset,
                 Program::Editor::FacesOf(part, outerLayer),
                 Program::Editor::TextureSizeOf(Program::Editor::ModelKind::Skin));
}

}  // namespace scenes
