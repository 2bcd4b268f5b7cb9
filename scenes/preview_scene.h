#pragma once

#include "engine/core/scene.h"
#include "scenes/assets.h"

namespace scenes {

// Build index 2: the character wearing the handed-over skin on a small lit ground among a few
// obstacles, the camera rig that follows it, the joystick and the way back to the editor.
void buildPreviewScene(engine::Scene& scene, const Assets& assets);

}  // namespace scenes
