#pragma once

#include <array>

namespace Program::Editor {

// The three models, by what they are.
enum class ModelKind { Skin, Item, Block };
inline constexpr std::array kModelKinds{ModelKind::Skin, ModelKind::Item, ModelKind::Block};

}  // namespace Program::Editor
