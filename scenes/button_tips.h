#pragma once

#include "engine/core/scene.h"
#include "scenes/assets.h"

namespace scenes {

// Gives every button of a built scene its name from the assets' tips (by the button object's
// name, or a name with * at its start or end for several: "Slot*", "*Skipped"), and the scene a
// tip shower over its topmost canvas.
void addButtonTips(engine::Scene& scene, const Assets& assets);

}  // namespace scenes
