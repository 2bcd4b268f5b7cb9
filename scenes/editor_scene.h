#pragma once

#include "engine/core/scene.h"
#include "scenes/assets.h"

namespace scenes {

// Build index 1: the three models, the camera rig, the tools and the editor's panels.
void buildEditorScene(engine::Scene& scene, const Assets& assets);

}  // namespace scenes
