#include "scenes/skin_parts.h"

namespace scenes {

const std::array<SkinPart, 6>& skinParts() {
  static const std::array<SkinPart, 6> parts{{
      {"head", "headD", {-4, 24, -4}, {4, 32, 4}, {0, 0}, {32, 0}, 0.5f},
      {"body", "bodyD", {-4, 12, -2}, {4, 24, 2}, {16, 16}, {16, 32}, 0.25f},
      {"rhand", "rhandD", {-8, 12, -2}, {-4, 24, 2}, {40, 16}, {40, 32}, 0.25f},
      {"lhand", "lhandD", {4, 12, -2}, {8, 24, 2}, {32, 48}, {48, 48}, 0.25f},
      {"rfut", "rfutD", {-4, 0, -2}, {0, 12, 2}, {0, 16}, {0, 32}, 0.25f},
      {"lfut", "lfutD", {0, 0, -2}, {4, 12, 2}, {16, 48}, {0, 48}, 0.25f},
  }};
  return parts;
}

std::array<PixelRect, kFaceCount> layerUnwrap(const SkinPart& part, bool outerLayer) {
  engine::Vec3 size = part.max - part.min;
  engine::Vec2Int origin = outerLayer ? part.outer : part.inner;
  return boxUnwrap(origin.x, origin.y, static_cast<int>(size.x), static_cast<int>(size.y),
                   static_cast<int>(size.z));
}

engine::MeshPtr makeSkinLayer(const SkinPart& part, bool outerLayer, engine::Vec3 offset) {
  float grow = outerLayer ? part.grow : 0;
  engine::Vec3 margin{grow, grow, grow};
  return makeBox(part.min - margin + offset, part.max + margin + offset,
                 layerUnwrap(part, outerLayer), {64, 64});
}

}  // namespace scenes
