#pragma once

#include "engine/core/scene.h"
#include "options/controller_laguage.h"
#include "options/volume_audio.h"

namespace scenes {

// The scene's options controller, with the settings of the options file in the order of its
// values: the volume, then the language (the order other programs' options files have), then the
// recent colours, which it keeps itself. New settings go at the end, so that a file written
// before them still gives the others their values.
void addOptions(engine::Scene& scene, Program::Audio::VolumeAudio& volume,
                Program::UI::ControllerLaguage& language);

}  // namespace scenes
