#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"

namespace engine::sdl {

// A sound to mix: a clip from a sample of the runtime's clock (AudioClip::kSampleRate a second).
struct MixVoice {
  AudioClipPtr clip;
  std::int64_t startSample = 0;
  bool loop = false;
  float volume = 1;
};

// The voices that the scene's audio sources are sounding now, each at its source's volume.
std::vector<MixVoice> soundingVoices(const Scene& scene);

// Mixes voices into spans of mono samples that follow each other on the runtime's clock.
class VoiceMixer {
 public:
  // Writes the samples firstSample .. firstSample + out.size() - 1: the sum of the voices,
  // clipped to -1..1. `sounding` are the voices sounding at the end of the span. A voice of the
  // previous span that is gone because its clip ran out is still mixed up to its end; one that
  // is gone before its end was stopped, and stays silent.
  void mix(std::vector<MixVoice> sounding, std::int64_t firstSample, std::span<float> out);

 private:
  std::vector<MixVoice> previous_;
};

}  // namespace engine::sdl
