#pragma once

#include <nlohmann/json.hpp>

#include "engine/audio/audio_source.h"

namespace scenes {

// The app's sounds are made here from a few numbers in the assets, not recorded.

// A short click: a sine at "frequency" Hz for "seconds", with a fast decay.
engine::AudioClipPtr makeClick(const nlohmann::json& parameters);
// A soft scratching noise for "seconds", shaped so that it loops without a seam.
engine::AudioClipPtr makeScratch(const nlohmann::json& parameters);

}  // namespace scenes
