#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"

namespace Program::Editor {

// The rectangles of a model's texture that its faces show, and which of them each texel lies in:
// the brush's square stays on the face of its centre, and the flat view outlines and names them.
// Texture coordinates, origin bottom-left.
class TexelFaces {
 public:
  // One rectangle: the part that shows it ("head", "rhand", "item", ...), which side of the part
  // (the box's "top", "bottom", "right", "front", "left", "back", or "" where every side shows the
  // same picture) and whether it belongs to the outer layer.
  struct Face {
    engine::Vec2Int min;   // lower-left texel
    engine::Vec2Int size;  // in texels
    std::string part;
    std::string side;
    bool outer = false;
  };

  TexelFaces(int width, int height);

  // A face; its texels must lie inside the texture and on no face added before.
  void Add(Face face);
  // The index in Faces() of the face the texel lies on, or -1.
  int FaceAt(engine::Vec2Int texel) const;
  const std::vector<Face>& Faces() const { return faces_; }

  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  bool Inside(engine::Vec2Int texel) const {
    return texel.x >= 0 && texel.y >= 0 && texel.x < width_ && texel.y < height_;
  }

  int width_;
  int height_;
  std::vector<Face> faces_;
  std::vector<int> faceOf_;  // an index per texel, -1 for none
};

using TexelFacesPtr = std::shared_ptr<const TexelFaces>;

}  // namespace Program::Editor
