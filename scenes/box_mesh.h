#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "editor/box_unwrap.h"
#include "engine/graphics/mesh.h"
#include "engine/math/vector.h"

namespace scenes {

using Program::Editor::boxUnwrap;
using Program::Editor::Face;
using Program::Editor::kFaceCount;
using Program::Editor::PixelRect;

std::optional<Face> faceFromName(std::string_view name);
std::string_view faceName(Face face);

// A box from min to max whose faces show the given rectangles of a texture of the given size,
// each the right way round from outside (the bottom mirrored front to back, as files draw it).
// Each face has four vertices of its own, top-left, top-right, bottom-right and bottom-left of its
// picture, and two triangles wound clockwise in texture space; the right and top texture edges are
// pulled in by 1/1024 texel so that a face's region covers exactly its texels.
engine::MeshPtr makeBox(engine::Vec3 min, engine::Vec3 max,
                        const std::array<PixelRect, kFaceCount>& rects,
                        engine::Vec2Int textureSize);

// A single upward face in the x–z plane at height y showing the whole texture, top rows at -z.
engine::MeshPtr makeFlatSquare(engine::Vec3 min, engine::Vec3 max, engine::Vec2Int textureSize);

// The point of a box mesh's face at (s, t) across its picture: s from the picture's left edge,
// t from its top edge, both 0..1, in the mesh's space. None if the mesh has no such face.
std::optional<engine::Vec3> facePoint(const engine::Mesh& mesh, Face face, float s, float t);

}  // namespace scenes
