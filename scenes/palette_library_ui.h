#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "palettes/menu_paltira.h"
#include "scenes/assets.h"

namespace scenes {

// The palette library's centre panel, shut at first: a scrolling list of numbered rows, each with
// a strip of its colours, and the save, delete and back buttons.
Program::UI::MenuPaltira& buildPaletteLibrary(engine::Scene& scene, engine::Transform& room,
                                              const nlohmann::json& config, const Assets& assets,
                                              int slotCount);

}  // namespace scenes
