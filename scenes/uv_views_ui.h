#pragma once

#include <nlohmann/json.hpp>

#include "editor/block.h"
#include "editor/item.h"
#include "editor/skin.h"
#include "engine/core/scene.h"
#include "program/program_ui.h"
#include "scenes/assets.h"

namespace scenes {

// The flat texture views of the three models, shut at first, and set as each model's view.
void buildUVViews(engine::Scene& scene, engine::Transform& room, Program::UI::ProgramUI& programUI,
                  Program::Editor::Skin& skin, Program::Editor::Item& item,
                  Program::Editor::Block& block, const nlohmann::json& config,
                  const Assets& assets);

}  // namespace scenes
