#pragma once

#include <cstdint>
#include <random>

#include "editor/texel_tassel.h"
#include "editor/tool_actions.h"

namespace Program::Editor {

// A shading brush: moves the HSV value of the texels under its square, each at most once a stroke,
// so that going over a texel again in the same stroke does not shade it further.
class ShadeTassel : public TexelTassel {
 public:
  using TexelTassel::TexelTassel;

  // Set in the scene: how far one stroke moves a texel's value, of the full range 0..1.
  float valueStep = 0;

 protected:
  void WorkAt(engine::Vec2Int pixel) override;
  void StrokeBegan() override { changed.Clear(); }
  // +1 lightens, -1 darkens.
  virtual float Direction() const = 0;

 private:
  StrokeTexels changed;
};

// Lightens: the value up by one step, clamped at white's.
class Lighten : public ShadeTassel {
 public:
  using ShadeTassel::ShadeTassel;

 protected:
  void SetParams() override;
  float Direction() const override { return 1; }
};

// Darkens: the value down by one step, clamped at black's.
class Darken : public ShadeTassel {
 public:
  using ShadeTassel::ShadeTassel;

 protected:
  void SetParams() override;
  float Direction() const override { return -1; }
};

// Noise: writes the selected slot's colour with its value moved by a random amount within one
// step either way, each texel once a stroke. The random source starts from the scene's seed, so
// the same touches give the same picture.
class Noise : public TexelTassel {
 public:
  using TexelTassel::TexelTassel;

  // Set in the scene.
  float valueStep = 0;
  std::uint32_t seed = 0;

 protected:
  void SetParams() override;
  void WorkAt(engine::Vec2Int pixel) override;
  void StrokeBegan() override { changed.Clear(); }

 private:
  std::mt19937 random;
  StrokeTexels changed;
};

// Replace colour: a tap gives every texel of the picture that has exactly the tapped texel's
// colour the selected slot's colour, once a stroke.
class Replace : public TexelTassel {
 public:
  using TexelTassel::TexelTassel;

 protected:
  void SetParams() override;
  void WorkAt(engine::Vec2Int pixel) override;
  void StrokeBegan() override { replaced = false; }

 private:
  bool replaced = false;
};

}  // namespace Program::Editor
