#pragma once

#include <array>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "editor/skin_layout.h"
#include "engine/math/vector.h"
#include "scenes/box_mesh.h"

// The models' boxes and faces written out by hand from the layout that skin files follow, so that
// the tests check the scene's meshes against the format rather than against the code that builds
// them. Rectangles are in file pixels (x right, y down); positions in model units (one a texel).

namespace layout {

// Which way a picture runs on a face, as a signed model axis: "+X" is towards +x.
struct Axis {
  engine::Vec3 unit;
  constexpr Axis operator-() const { return {{-unit.x, -unit.y, -unit.z}}; }
  constexpr Axis operator+() const { return *this; }
};
inline constexpr Axis X{{1, 0, 0}};
inline constexpr Axis Y{{0, 1, 0}};
inline constexpr Axis Z{{0, 0, 1}};

// A face's rectangle of the file and how the picture lies on the face: picture x runs along
// `across`, picture rows run from the top down along `down`.
struct FaceLayout {
  const char* object;
  scenes::Face face;
  scenes::PixelRect rect;
  Axis across;
  Axis down;
};

// Where a part's box lies in its model, the outer layer grown on every side.
struct BoxLayout {
  const char* object;
  engine::Vec3 min;
  engine::Vec3 max;
};

inline constexpr std::array<BoxLayout, 12> kSkinBoxes{{
    {"headD", {-4, 24, -4}, {4, 32, 4}},
    {"head", {-4.5f, 23.5f, -4.5f}, {4.5f, 32.5f, 4.5f}},
    {"bodyD", {-4, 12, -2}, {4, 24, 2}},
    {"body", {-4.25f, 11.75f, -2.25f}, {4.25f, 24.25f, 2.25f}},
    {"rhandD", {-8, 12, -2}, {-4, 24, 2}},
    {"rhand", {-8.25f, 11.75f, -2.25f}, {-3.75f, 24.25f, 2.25f}},
    {"lhandD", {4, 12, -2}, {8, 24, 2}},
    {"lhand", {3.75f, 11.75f, -2.25f}, {8.25f, 24.25f, 2.25f}},
    {"rfutD", {-4, 0, -2}, {0, 12, 2}},
    {"rfut", {-4.25f, -0.25f, -2.25f}, {0.25f, 12.25f, 2.25f}},
    {"lfutD", {0, 0, -2}, {4, 12, 2}},
    {"lfut", {-0.25f, -0.25f, -2.25f}, {4.25f, 12.25f, 2.25f}},
}};

// The arms of the slim variant: 3 texels wide, against the body, from the classic origins.
inline constexpr std::array<BoxLayout, 4> kSlimArmBoxes{{
    {"rhandD", {-7, 12, -2}, {-4, 24, 2}},
    {"rhand", {-7.25f, 11.75f, -2.25f}, {-3.75f, 24.25f, 2.25f}},
    {"lhandD", {4, 12, -2}, {7, 24, 2}},
    {"lhand", {3.75f, 11.75f, -2.25f}, {7.25f, 24.25f, 2.25f}},
}};

// The block's cube and the item's flat square at the height of their models' centres.
inline constexpr std::array<BoxLayout, 2> kBlockAndItemBoxes{{
    {"block", {-8, -8, -8}, {8, 8, 8}},
    {"item", {-8, 0, -8}, {8, 0, 8}},
}};

using scenes::Face;

// Every face of the skin, inner layer ("…D") and outer layer of each part.
inline constexpr std::array<FaceLayout, 72> kSkinFaces{{
    {"headD", Face::Top, {8, 0, 8, 8}, +X, +Z},
    {"headD", Face::Bottom, {16, 0, 8, 8}, +X, +Z},
    {"headD", Face::Right, {0, 8, 8, 8}, +Z, -Y},
    {"headD", Face::Front, {8, 8, 8, 8}, +X, -Y},
    {"headD", Face::Left, {16, 8, 8, 8}, -Z, -Y},
    {"headD", Face::Back, {24, 8, 8, 8}, -X, -Y},

    {"head", Face::Top, {40, 0, 8, 8}, +X, +Z},
    {"head", Face::Bottom, {48, 0, 8, 8}, +X, +Z},
    {"head", Face::Right, {32, 8, 8, 8}, +Z, -Y},
    {"head", Face::Front, {40, 8, 8, 8}, +X, -Y},
    {"head", Face::Left, {48, 8, 8, 8}, -Z, -Y},
    {"head", Face::Back, {56, 8, 8, 8}, -X, -Y},

    {"bodyD", Face::Top, {20, 16, 8, 4}, +X, +Z},
    {"bodyD", Face::Bottom, {28, 16, 8, 4}, +X, +Z},
    {"bodyD", Face::Right, {16, 20, 4, 12}, +Z, -Y},
    {"bodyD", Face::Front, {20, 20, 8, 12}, +X, -Y},
    {"bodyD", Face::Left, {28, 20, 4, 12}, -Z, -Y},
    {"bodyD", Face::Back, {32, 20, 8, 12}, -X, -Y},

    {"body", Face::Top, {20, 32, 8, 4}, +X, +Z},
    {"body", Face::Bottom, {28, 32, 8, 4}, +X, +Z},
    {"body", Face::Right, {16, 36, 4, 12}, +Z, -Y},
    {"body", Face::Front, {20, 36, 8, 12}, +X, -Y},
    {"body", Face::Left, {28, 36, 4, 12}, -Z, -Y},
    {"body", Face::Back, {32, 36, 8, 12}, -X, -Y},

    {"rhandD", Face::Top, {44, 16, 4, 4}, +X, +Z},
    {"rhandD", Face::Bottom, {48, 16, 4, 4}, +X, +Z},
    {"rhandD", Face::Right, {40, 20, 4, 12}, +Z, -Y},
    {"rhandD", Face::Front, {44, 20, 4, 12}, +X, -Y},
    {"rhandD", Face::Left, {48, 20, 4, 12}, -Z, -Y},
    {"rhandD", Face::Back, {52, 20, 4, 12}, -X, -Y},

    {"rhand", Face::Top, {44, 32, 4, 4}, +X, +Z},
    {"rhand", Face::Bottom, {48, 32, 4, 4}, +X, +Z},
    {"rhand", Face::Right, {40, 36, 4, 12}, +Z, -Y},
    {"rhand", Face::Front, {44, 36, 4, 12}, +X, -Y},
    {"rhand", Face::Left, {48, 36, 4, 12}, -Z, -Y},
    {"rhand", Face::Back, {52, 36, 4, 12}, -X, -Y},

    {"lhandD", Face::Top, {36, 48, 4, 4}, +X, +Z},
    {"lhandD", Face::Bottom, {40, 48, 4, 4}, +X, +Z},
    {"lhandD", Face::Right, {32, 52, 4, 12}, +Z, -Y},
    {"lhandD", Face::Front, {36, 52, 4, 12}, +X, -Y},
    {"lhandD", Face::Left, {40, 52, 4, 12}, -Z, -Y},
    {"lhandD", Face::Back, {44, 52, 4, 12}, -X, -Y},

    {"lhand", Face::Top, {52, 48, 4, 4}, +X, +Z},
    {"lhand", Face::Bottom, {56, 48, 4, 4}, +X, +Z},
    {"lhand", Face::Right, {48, 52, 4, 12}, +Z, -Y},
    {"lhand", Face::Front, {52, 52, 4, 12}, +X, -Y},
    {"lhand", Face::Left, {56, 52, 4, 12}, -Z, -Y},
    {"lhand", Face::Back, {60, 52, 4, 12}, -X, -Y},

    {"rfutD", Face::Top, {4, 16, 4, 4}, +X, +Z},
    {"rfutD", Face::Bottom, {8, 16, 4, 4}, +X, +Z},
    {"rfutD", Face::Right, {0, 20, 4, 12}, +Z, -Y},
    {"rfutD", Face::Front, {4, 20, 4, 12}, +X, -Y},
    {"rfutD", Face::Left, {8, 20, 4, 12}, -Z, -Y},
    {"rfutD", Face::Back, {12, 20, 4, 12}, -X, -Y},

    {"rfut", Face::Top, {4, 32, 4, 4}, +X, +Z},
    {"rfut", Face::Bottom, {8, 32, 4, 4}, +X, +Z},
    {"rfut", Face::Right, {0, 36, 4, 12}, +Z, -Y},
    {"rfut", Face::Front, {4, 36, 4, 12}, +X, -Y},
    {"rfut", Face::Left, {8, 36, 4, 12}, -Z, -Y},
    {"rfut", Face::Back, {12, 36, 4, 12}, -X, -Y},

    {"lfutD", Face::Top, {20, 48, 4, 4}, +X, +Z},
    {"lfutD", Face::Bottom, {24, 48, 4, 4}, +X, +Z},
    {"lfutD", Face::Right, {16, 52, 4, 12}, +Z, -Y},
    {"lfutD", Face::Front, {20, 52, 4, 12}, +X, -Y},
    {"lfutD", Face::Left, {24, 52, 4, 12}, -Z, -Y},
    {"lfutD", Face::Back, {28, 52, 4, 12}, -X, -Y},

    {"lfut", Face::Top, {4, 48, 4, 4}, +X, +Z},
    {"lfut", Face::Bottom, {8, 48, 4, 4}, +X, +Z},
    {"lfut", Face::Right, {0, 52, 4, 12}, +Z, -Y},
    {"lfut", Face::Front, {4, 52, 4, 12}, +X, -Y},
    {"lfut", Face::Left, {8, 52, 4, 12}, -Z, -Y},
    {"lfut", Face::Back, {12, 52, 4, 12}, -X, -Y},
}};

// Every face of the slim arms, both layers.
inline constexpr std::array<FaceLayout, 24> kSlimArmFaces{{
    {"rhandD", Face::Top, {44, 16, 3, 4}, +X, +Z},
    {"rhandD", Face::Bottom, {47, 16, 3, 4}, +X, +Z},
    {"rhandD", Face::Right, {40, 20, 4, 12}, +Z, -Y},
    {"rhandD", Face::Front, {44, 20, 3, 12}, +X, -Y},
    {"rhandD", Face::Left, {47, 20, 4, 12}, -Z, -Y},
    {"rhandD", Face::Back, {51, 20, 3, 12}, -X, -Y},

    {"rhand", Face::Top, {44, 32, 3, 4}, +X, +Z},
    {"rhand", Face::Bottom, {47, 32, 3, 4}, +X, +Z},
    {"rhand", Face::Right, {40, 36, 4, 12}, +Z, -Y},
    {"rhand", Face::Front, {44, 36, 3, 12}, +X, -Y},
    {"rhand", Face::Left, {47, 36, 4, 12}, -Z, -Y},
    {"rhand", Face::Back, {51, 36, 3, 12}, -X, -Y},

    {"lhandD", Face::Top, {36, 48, 3, 4}, +X, +Z},
    {"lhandD", Face::Bottom, {39, 48, 3, 4}, +X, +Z},
    {"lhandD", Face::Right, {32, 52, 4, 12}, +Z, -Y},
    {"lhandD", Face::Front, {36, 52, 3, 12}, +X, -Y},
    {"lhandD", Face::Left, {39, 52, 4, 12}, -Z, -Y},
    {"lhandD", Face::Back, {43, 52, 3, 12}, -X, -Y},

    {"lhand", Face::Top, {52, 48, 3, 4}, +X, +Z},
    {"lhand", Face::Bottom, {55, 48, 3, 4}, +X, +Z},
    {"lhand", Face::Right, {48, 52, 4, 12}, +Z, -Y},
    {"lhand", Face::Front, {52, 52, 3, 12}, +X, -Y},
    {"lhand", Face::Left, {55, 52, 4, 12}, -Z, -Y},
    {"lhand", Face::Back, {59, 52, 3, 12}, -X, -Y},
}};

// The block shows the whole texture on every face, lying as on the skin's boxes; the item's one
// face shows it from above with its top rows at −z.
inline constexpr std::array<FaceLayout, 7> kBlockAndItemFaces{{
    {"block", Face::Top, {0, 0, 16, 16}, +X, +Z},
    {"block", Face::Bottom, {0, 0, 16, 16}, +X, +Z},
    {"block", Face::Right, {0, 0, 16, 16}, +Z, -Y},
    {"block", Face::Front, {0, 0, 16, 16}, +X, -Y},
    {"block", Face::Left, {0, 0, 16, 16}, -Z, -Y},
    {"block", Face::Back, {0, 0, 16, 16}, -X, -Y},
    {"item", Face::Top, {0, 0, 16, 16}, +X, +Z},
}};

// Which way a box face looks, in the box's own space.
inline engine::Vec3 outwardNormal(scenes::Face face) {
  constexpr std::array<engine::Vec3, scenes::kFaceCount> normals{
      {{0, 1, 0}, {0, -1, 0}, {-1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {0, 0, -1}}};
  return normals[static_cast<int>(face)];
}

using Program::Editor::SkinArms;

// A box or a face of the layout for skins drawn for these arms: the slim variant differs only in
// its arms.
inline const BoxLayout& boxOf(std::string_view object, SkinArms arms = SkinArms::Classic) {
  std::span<const BoxLayout> slim =
      arms == SkinArms::Slim ? std::span<const BoxLayout>(kSlimArmBoxes) : std::span<const BoxLayout>();
  for (std::span<const BoxLayout> table : {slim, std::span<const BoxLayout>(kSkinBoxes),
                                           std::span<const BoxLayout>(kBlockAndItemBoxes)}) {
    for (const BoxLayout& box : table) {
      if (box.object == object) return box;
    }
  }
  throw std::invalid_argument("no box \"" + std::string(object) + "\" in the layout table");
}

inline const FaceLayout& faceOf(std::string_view object, scenes::Face face,
                                SkinArms arms = SkinArms::Classic) {
  std::span<const FaceLayout> slim = arms == SkinArms::Slim
                                         ? std::span<const FaceLayout>(kSlimArmFaces)
                                         : std::span<const FaceLayout>();
  for (std::span<const FaceLayout> table : {slim, std::span<const FaceLayout>(kSkinFaces),
                                            std::span<const FaceLayout>(kBlockAndItemFaces)}) {
    for (const FaceLayout& f : table) {
      if (f.object == object && f.face == face) return f;
    }
  }
  throw std::invalid_argument("no face of \"" + std::string(object) + "\" in the layout table");
}

// The point of a face at (s, t) across its picture, s from the picture's left edge and t from its
// top edge, both 0..1, in model units: found from the box's corners and the way the picture lies.
inline engine::Vec3 pointOnFace(const FaceLayout& f, float s, float t,
                                SkinArms arms = SkinArms::Classic) {
  const BoxLayout& box = boxOf(f.object, arms);
  auto component = [](engine::Vec3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; };
  engine::Vec3 normal = outwardNormal(f.face);
  std::array<float, 3> at{};
  for (int axis = 0; axis < 3; ++axis) {
    float lowest = component(box.min, axis);
    float highest = component(box.max, axis);
    float n = component(normal, axis);
    float a = component(f.across.unit, axis);
    float d = component(f.down.unit, axis);
    // The face's own side; the other two run from the picture's left edge and from its top edge.
    if (n != 0) {
      at[axis] = n > 0 ? highest : lowest;
    } else if (a != 0) {
      at[axis] = (a > 0 ? lowest : highest) + a * s * (highest - lowest);
    } else {
      at[axis] = (d > 0 ? lowest : highest) + d * t * (highest - lowest);
    }
  }
  return {at[0], at[1], at[2]};
}

// The texel (texture rows from the bottom) that the point (s, t) of a face's picture shows.
inline engine::Vec2Int texelOnFace(const FaceLayout& f, float s, float t, int textureHeight) {
  int fileX = f.rect.x + static_cast<int>(s * static_cast<float>(f.rect.width));
  int fileY = f.rect.y + static_cast<int>(t * static_cast<float>(f.rect.height));
  return {fileX, textureHeight - 1 - fileY};
}

}  // namespace layout
