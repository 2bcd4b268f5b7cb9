#pragma once

#include "editor/tassel.h"

namespace Program::Editor {

// The fill: paints the whole mesh region under the finger (on the box models, the touched face)
// with the selected slot's colour. It follows the mesh's structure, not the colours already there.
class Fill : public Tassel {
 public:
  using Tassel::Tassel;

 protected:
  void SetParams() override;
  void Work(const engine::RaycastHit& hit) override;
  void WorkUV(engine::Vec2 pos) override;
};

}  // namespace Program::Editor
