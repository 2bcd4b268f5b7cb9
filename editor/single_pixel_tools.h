#pragma once

#include "editor/texel_tassel.h"

namespace Program::Editor {

// The brush: writes the selected slot's colour into the pixel under the finger.
class PaintTassel : public TexelTassel {
 public:
  using TexelTassel::TexelTassel;

 protected:
  void SetParams() override;
  void WorkAt(engine::Vec2Int pixel) override;
};

// The eraser: writes transparent white, (1, 1, 1, 0).
class Erase : public TexelTassel {
 public:
  using TexelTassel::TexelTassel;

 protected:
  void SetParams() override;
  void WorkAt(engine::Vec2Int pixel) override;
};

// The eyedropper: makes the pixel's colour the selected slot's colour; never records history.
class TakeColor : public TexelTassel {
 public:
  using TexelTassel::TexelTassel;

 protected:
  void SetParams() override;
  void WorkAt(engine::Vec2Int pixel) override;
};

}  // namespace Program::Editor
