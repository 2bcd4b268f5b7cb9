#pragma once

#include <array>

#include "engine/math/vector.h"

namespace Program::Editor {

// The three models, by what they are.
enum class ModelKind { Skin, Item, Block };
inline constexpr std::array kModelKinds{ModelKind::Skin, ModelKind::Item, ModelKind::Block};

// The size of each model's texture, in texels: the one place that names them.
constexpr engine::Vec2Int TextureSizeOf(ModelKind kind) {
  switch (kind) {
    case ModelKind::Skin:
      return {64, 64};
    case ModelKind::Item:
    case ModelKind::Block:
      return {16, 16};
  }
  return {};
}

// The side of the largest texture a model has (the skin's): no picture for a model is larger, so
// none larger is ever decoded for one.
inline constexpr int kLargestTextureSide = TextureSizeOf(ModelKind::Skin).x;

}  // namespace Program::Editor
