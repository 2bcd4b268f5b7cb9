#pragma once

#include <array>

namespace Program::Editor {

// The three models, by what they are.
enum class ModelKind { Skin, Item, Block };
inline constexpr std::array kModelKinds{ModelKind::Skin, ModelKind::Item, ModelKind::Block};

// The side of the largest texture a model has (the skin's): no picture for a model is larger, so
// none larger is ever decoded for one.
inline constexpr int kLargestTextureSide = 64;

}  // namespace Program::Editor
