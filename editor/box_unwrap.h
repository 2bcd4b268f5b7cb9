#pragma once

#include <array>

namespace Program::Editor {

// The six faces of a box, in the order in which a box mesh holds them (four vertices each).
enum class Face { Top, Bottom, Right, Front, Left, Back };
inline constexpr int kFaceCount = 6;

// A rectangle of a texture in file pixels: x right, y down from the top-left corner.
struct PixelRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// The six rectangles of a w × h × d box whose unwrap starts at (u, v), in Face order.
inline std::array<PixelRect, kFaceCount> boxUnwrap(int u, int v, int w, int h, int d) {
  return {{
      {u + d, v, w, d},              // top
      {u + d + w, v, w, d},          // bottom
      {u, v + d, d, h},              // right side
      {u + d, v + d, w, h},          // front
      {u + d + w, v + d, d, h},      // left side
      {u + 2 * d + w, v + d, w, h},  // back
  }};
}

// The face that a box's face becomes seen in a mirror across the x = 0 plane: the sides swap.
inline Face FaceInMirror(Face face) {
  if (face == Face::Right) return Face::Left;
  if (face == Face::Left) return Face::Right;
  return face;
}

}  // namespace Program::Editor
