#pragma once

#include "editor/tassel.h"

namespace Program::Editor {

// The brush: writes the selected slot's colour into the pixel under the finger.
class PaintTassel : public Tassel {
 public:
  using Tassel::Tassel;

 protected:
  void SetParams() override;
  void Work(const engine::RaycastHit& hit) override;
  void WorkUV(engine::Vec2 pos) override;
};

// The eraser: writes transparent white, (1, 1, 1, 0).
class Erase : public Tassel {
 public:
  using Tassel::Tassel;

 protected:
  void SetParams() override;
  void Work(const engine::RaycastHit& hit) override;
  void WorkUV(engine::Vec2 pos) override;
};

// The eyedropper: makes the pixel's colour the selected slot's colour; never records history.
class TakeColor : public Tassel {
 public:
  using Tassel::Tassel;

 protected:
  void SetParams() override;
  void Work(const engine::RaycastHit& hit) override;
  void WorkUV(engine::Vec2 pos) override;
};

}  // namespace Program::Editor
