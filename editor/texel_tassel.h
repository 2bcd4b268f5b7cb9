#pragma once

#include "editor/tassel.h"
#include "editor/tool_actions.h"

namespace Program::Editor {

// A tool that acts on the texel under the finger, the same on the model and on the flat view.
class TexelTassel : public Tassel {
 public:
  using Tassel::Tassel;

 protected:
  // Acts on the pixel (x, y) of the current model's texture; called in every engaged frame.
  virtual void WorkAt(engine::Vec2Int pixel) = 0;

  void Work(const engine::RaycastHit& hit) final { WorkAt(PixelUnderHit(Edited(), hit)); }
  void WorkUV(engine::Vec2 pos) final { WorkAt(PixelOfTexel(pos)); }
};

}  // namespace Program::Editor
