#pragma once

#include "engine/core/scene.h"
#include "scenes/assets.h"

namespace scenes {

// The scene's sound: the AudioController with its click, colour-click and paint sources, each
// following the master volume.
void buildAudio(engine::Scene& scene, const Assets& assets);

// Makes every button of the scene click when pressed: colour slots with the colour click.
void addClickSounds(engine::Scene& scene);

}  // namespace scenes
