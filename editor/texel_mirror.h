#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/math/vector.h"

namespace Program::Editor {

// Where mirror painting sends each texel of a model's texture: to its partner across the model's
// centre plane, or nowhere (texels that no face shows). Texture coordinates, origin bottom-left.
class TexelMirror {
 public:
  TexelMirror(int width, int height);

  // From now on a write at `from` also goes to `to`.
  void Send(engine::Vec2Int from, engine::Vec2Int to);
  std::optional<engine::Vec2Int> Partner(engine::Vec2Int texel) const;

  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  bool Inside(engine::Vec2Int texel) const;
  int Index(engine::Vec2Int texel) const { return texel.y * width_ + texel.x; }

  int width_;
  int height_;
  std::vector<int> partner_;  // an index per texel, -1 for none
};

using TexelMirrorPtr = std::shared_ptr<const TexelMirror>;

}  // namespace Program::Editor
