#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"

namespace engine {

// A sound that a source is making: a clip from a sample of the runtime's clock
// (AudioClip::kSampleRate a second), at its source's volume.
struct SoundingVoice {
  AudioClipPtr clip;
  std::int64_t startSample = 0;
  bool loop = false;
  float volume = 1;
};

// The voices that the scene's audio sources are sounding now.
std::vector<SoundingVoice> soundingVoices(const Scene& scene);

using VoiceId = std::uint64_t;

// What changed in the voices since they were last handed over. A player plays its voices on a
// clock of its own, so a voice starts at the player's next sample, `fromSample` into its clip
// (past its length for a loop that has gone round). A voice that ends by itself gets no stop.
struct VoiceChanges {
  struct Start {
    VoiceId id = 0;
    AudioClipPtr clip;
    std::int64_t fromSample = 0;
    bool loop = false;
    float volume = 1;
  };
  std::vector<Start> started;
  std::vector<VoiceId> stopped;
  std::vector<std::pair<VoiceId, float>> volumes;
  bool empty() const { return started.empty() && stopped.empty() && volumes.empty(); }
};

// Where voices sound: a mixer that a sound device pulls samples from, or a browser's own audio
// nodes. It plays on by itself between changes, so nothing needs to run for a sound to go on.
class VoicePlayer {
 public:
  virtual ~VoicePlayer() = default;
  virtual void apply(const VoiceChanges& changes) = 0;
};

// A player a backend opened, or none and why (for the log).
struct OpenedPlayer {
  std::unique_ptr<VoicePlayer> player;
  std::string problem;
};

// Turns the voices sounding frame after frame into the changes a player needs.
class VoiceHandover {
 public:
  // The changes from the voices handed last time to `sounding`, at `nowSample` on the runtime's
  // clock. A voice gone because its clip ran out on that clock is left to end by itself; one gone
  // before its end was stopped.
  VoiceChanges follow(const std::vector<SoundingVoice>& sounding, std::int64_t nowSample);
  // The changes as the sources sounding `sounding` go with their scene: what they started is
  // handed over, the one-shots play out (a click of the button that left the scene) and the
  // loops stop. The next scene's voices are all new.
  VoiceChanges release(const std::vector<SoundingVoice>& sounding, std::int64_t nowSample);

 private:
  struct Handed {
    VoiceId id;
    SoundingVoice voice;
  };
  std::vector<Handed> handed_;
  VoiceId nextId_ = 1;
};

}  // namespace engine
