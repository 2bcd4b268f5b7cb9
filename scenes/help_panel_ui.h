#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "program/program_ui.h"
#include "scenes/assets.h"
#include "ui/help_panel.h"

namespace scenes {

// The panel that lists the keys, in the room the bars leave the centre panels.
Program::UI::HelpPanel& buildHelpPanel(engine::Scene& scene, engine::Transform& room,
                                       Program::UI::ProgramUI& programUI,
                                       const nlohmann::json& config, const nlohmann::json& text,
                                       const Assets& assets);

}  // namespace scenes
