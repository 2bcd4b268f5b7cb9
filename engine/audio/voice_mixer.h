#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/voice_handover.h"

namespace engine {

// Mixes the voices it is handed into mono samples for a sound device that pulls them: each pull
// goes on where the last one ended, so a voice sounds on between changes for as long as it lasts
// (a loop until it is stopped). Not locked: the device's owner hands changes under its lock.
class VoiceMixer : public VoicePlayer {
 public:
  void apply(const VoiceChanges& changes) override;
  // The next samples: the sum of the voices, clipped to -1..1. Voices that ran out are let go.
  void mix(std::span<float> out);

 private:
  struct Playing {
    VoiceId id;
    AudioClipPtr clip;
    std::int64_t position;  // the clip's next sample, past its length for a loop gone round
    bool loop;
    float volume;
  };
  std::vector<Playing> playing_;
};

}  // namespace engine
