#pragma once

#include "editor/skin_layout.h"
#include "engine/graphics/mesh.h"
#include "engine/math/vector.h"

namespace scenes {

using Program::Editor::SkinPart;

// The mesh of one layer of a part on the 64 × 64 skin, its box moved by `offset` (texels), so that
// a part can hang from a joint.
engine::MeshPtr makeSkinLayer(const SkinPart& part, bool outerLayer, engine::Vec3 offset = {});

}  // namespace scenes
