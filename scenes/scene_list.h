#pragma once

#include "engine/core/runtime.h"
#include "program/scene_index.h"
#include "scenes/assets.h"

namespace scenes {

using Program::kEditorScene;
using Program::kMainMenuScene;
using Program::kPreviewScene;

// Applies the project's settings (layers, fixed step) and registers every scene by build index.
// The assets must outlive the runtime's use of the scenes.
void registerScenes(engine::Runtime& runtime, const Assets& assets);

}  // namespace scenes
