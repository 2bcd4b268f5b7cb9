#pragma once

#include "engine/core/scene.h"
#include "scenes/assets.h"

namespace scenes {

// Build index 0: the start scene, with the editor and quit buttons, the language switch, the
// volume slider and the news list.
void buildMainMenuScene(engine::Scene& scene, const Assets& assets);

}  // namespace scenes
