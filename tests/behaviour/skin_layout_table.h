#pragma once

#include <array>

#include "engine/math/vector.h"
#include "scenes/box_mesh.h"

// The skin's boxes as people who draw skin files count them: each part object with its unwrap
// origin in file pixels and its box size in texels. Tests check the scene's meshes against it.
struct SkinPartLayout {
  const char* object;
  int u, v, w, h, d;
};

inline constexpr std::array<SkinPartLayout, 12> kSkinLayout{{
    {"headD", 0, 0, 8, 8, 8},
    {"head", 32, 0, 8, 8, 8},
    {"bodyD", 16, 16, 8, 12, 4},
    {"body", 16, 32, 8, 12, 4},
    {"rhandD", 40, 16, 4, 12, 4},
    {"rhand", 40, 32, 4, 12, 4},
    {"lhandD", 32, 48, 4, 12, 4},
    {"lhand", 48, 48, 4, 12, 4},
    {"rfutD", 0, 16, 4, 12, 4},
    {"rfut", 0, 32, 4, 12, 4},
    {"lfutD", 16, 48, 4, 12, 4},
    {"lfut", 0, 48, 4, 12, 4},
}};

// Which way a box face looks, in the box's own space.
inline engine::Vec3 outwardNormal(scenes::Face face) {
  constexpr std::array<engine::Vec3, scenes::kFaceCount> normals{
      {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}}};
  return normals[static_cast<int>(face)];
}
