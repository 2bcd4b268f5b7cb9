#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "palettes/color_picker_panel.h"
#include "scenes/assets.h"

namespace scenes {

// The colour picker's centre panel: the hue bar with its slider, the field with its cursor, and
// the back button; shut at first.
Program::UI::ColorPickerPanel& buildColorPicker(engine::Scene& scene, engine::Transform& room,
                                                const nlohmann::json& config, const Assets& assets);

}  // namespace scenes
