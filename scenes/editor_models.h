#pragma once

#include <nlohmann/json.hpp>

#include "editor/block.h"
#include "editor/item.h"
#include "editor/skin.h"
#include "engine/core/scene.h"
#include "scenes/assets.h"

namespace scenes {

// The three models of the editor, their meshes (skin-layout.md) and their default pictures.
Program::Editor::Skin& buildSkin(engine::Scene& scene, engine::Transform& parent,
                                 const nlohmann::json& config, const Assets& assets);
Program::Editor::Item& buildItem(engine::Scene& scene, engine::Transform& parent,
                                 const nlohmann::json& config, const Assets& assets);
Program::Editor::Block& buildBlock(engine::Scene& scene, engine::Transform& parent,
                                   const nlohmann::json& config, const Assets& assets);

}  // namespace scenes
