#pragma once

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/backend/sdl/voice_mixer.h"
#include "engine/core/scene.h"

namespace engine::sdl {

// The sound device, fed from the main thread: each frame queues the mix of the runtime time since
// the previous frame. The device plays a little behind the runtime's clock (about kLead), so a
// sound that starts in a frame is heard from its first sample. Without a device it does nothing.
class AudioOutput {
 public:
  AudioOutput();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  bool hasDevice() const { return device_ != 0; }
  // Queues the scene's voices from the end of the previous call up to `now` on the runtime clock.
  void mix(const Scene& scene, double now);

 private:
  static constexpr int kRate = AudioClip::kSampleRate;
  static constexpr int kLead = kRate * 60 / 1000;
  // Below this the device is about to run dry (after a stall): it gets silence up to kLead.
  static constexpr int kLowWater = kRate * 20 / 1000;
  // Above this the runtime's clock runs slower than the device's: the frame's share is skipped.
  static constexpr int kHighWater = kRate * 150 / 1000;

  int queuedSamples() const;
  void queue(const std::vector<float>& samples);

  SDL_AudioDeviceID device_ = 0;
  VoiceMixer mixer_;
  std::optional<std::int64_t> nextSample_;
  std::vector<float> buffer_;
};

}  // namespace engine::sdl
