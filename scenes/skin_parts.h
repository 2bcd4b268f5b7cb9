#pragma once

#include <array>

#include "engine/graphics/mesh.h"
#include "scenes/box_mesh.h"
#include "engine/math/vector.h"

namespace scenes {

// One of the skin's six body parts (skin-layout.md): its box in texels, the texture origins of its
// two layers, and how far the outer layer's box grows on every side.
struct SkinPart {
  const char* outerName;  // the object of the outer layer ("head")
  const char* innerName;  // the object of the inner layer ("headD")
  engine::Vec3 min;
  engine::Vec3 max;
  engine::Vec2Int inner;
  engine::Vec2Int outer;
  float grow;
};

// Head, body, right arm, left arm, right leg, left leg.
const std::array<SkinPart, 6>& skinParts();

// The six rectangles of the 64 × 64 file that one layer of a part shows, in Face order.
std::array<PixelRect, kFaceCount> layerUnwrap(const SkinPart& part, bool outerLayer);

// The mesh of one layer of a part on the 64 × 64 skin, its box moved by `offset` (texels), so that
// a part can hang from a joint.
engine::MeshPtr makeSkinLayer(const SkinPart& part, bool outerLayer, engine::Vec3 offset = {});

}  // namespace scenes
