#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "files/load_panel.h"
#include "files/new_file_panel.h"
#include "files/save_panel.h"
#include "program/program_ui.h"
#include "scenes/assets.h"

namespace scenes {

// The save, load and new-file centre panels, shut at first; what outlasts a panel is said on the
// editor's note. The save and load panels take the centre room, the new-file question the screen.
void buildFilePanels(engine::Scene& scene, engine::Transform& room, engine::Transform& screen,
                     Program::UI::ProgramUI& programUI, Program::UI::Notice& editorNote,
                     const nlohmann::json& config, const nlohmann::json& texts,
                     const Assets& assets);

}  // namespace scenes
