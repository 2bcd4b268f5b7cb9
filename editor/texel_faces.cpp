/*
 * Keeps a table with one face index per texel, so that FaceAt needs a single lookup instead of a
 * search through the rectangles. Add claims a face's texels row by row and then stores the face,
 * throwing std::logic_error at the first texel that is outside or already claimed.
 */
#include "editor/texel_faces.h"

#include <stdexcept>

namespace Program::Editor {

TexelFaces::TexelFaces(int width, int height)
    : width_(width), height_(height), faceOf_(static_cast<std::size_t>(width * height), -1) {}

void TexelFaces::Add(Face face) {
  // The position that push_back gives the face at the end, so the table can hold it beforehand.
  int index = static_cast<int>(faces_.size());
  auto where = [&] {
    return face.part + " " + face.side + " at (" + std::to_string(face.min.x) + ", " +
           std::to_string(face.min.y) + "), " + std::to_string(face.size.x) + " x " +
           std::to_string(face.size.y);
  };
  for (int y = face.min.y; y < face.min.y + face.size.y; ++y) {
    for (int x = face.min.x; x < face.min.x + face.size.x; ++x) {
      if (!Inside({x, y}))
        throw std::logic_error("TexelFaces: the face " + where() + " leaves the texture");
      // Rows follow one another: at width 64, texel (3, 2) has slot 2 * 64 + 3 = 131.
      int& slot = faceOf_[static_cast<std::size_t>(y * width_ + x)];
      if (slot >= 0)
        throw std::logic_error("TexelFaces: the face " + where() + " overlaps " +
                               faces_[static_cast<std::size_t>(slot)].part + " " +
                               faces_[static_cast<std::size_t>(slot)].side);
      slot = index;
    }
  }
  faces_.push_back(std::move(face));
}

int TexelFaces::FaceAt(engine::Vec2Int texel) const {
  // Without this test, an x equal to the width would read the first texel of the next row.
  if (!Inside(texel)) return -1;
  return faceOf_[static_cast<std::size_t>(texel.y * width_ + texel.x)];
}

}  // namespace Program::Editor
