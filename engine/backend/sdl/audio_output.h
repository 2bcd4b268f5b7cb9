#pragma once

#include <SDL.h>

#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <vector>

#include "engine/backend/sdl/voice_mixer.h"
#include "engine/core/scene.h"

namespace engine::sdl {

// The sound device, fed from the main thread: each frame queues the mix of the runtime time since
// the previous frame. The device is opened on a thread of its own (finding one can take a tenth of
// a second), so the first frames are drawn meanwhile, silent. The device plays a little behind the
// runtime's clock (about kLead), so a sound that starts in a frame is heard from its first sample.
// Without a device it does nothing.
class AudioOutput {
 public:
  AudioOutput();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Waits for the opening to end.
  bool hasDevice();
  // Whether what it mixes may be heard: the device is open, or still being opened.
  bool mayBeHeard() const { return opening_.valid() || device_ != 0; }
  // Queues the scene's voices from the end of the previous call up to `now` on the runtime clock.
  void mix(const Scene& scene, double now);

 private:
  static constexpr int kRate = AudioClip::kSampleRate;
  static constexpr int kLead = kRate * 60 / 1000;
  // Below this the device is about to run dry (after a stall): it gets silence up to kLead.
  static constexpr int kLowWater = kRate * 20 / 1000;
  // Above this the runtime's clock runs slower than the device's: the frame's share is skipped.
  static constexpr int kHighWater = kRate * 150 / 1000;

  struct Opened {
    SDL_AudioDeviceID device = 0;
    std::string problem;  // for the log, when there is no device
  };
  static Opened open();
  // Takes the device once the opening has ended; with `wait`, waits for it.
  void takeOpened(bool wait);
  int queuedSamples() const;
  void queue(const std::vector<float>& samples);

  std::future<Opened> opening_;
  SDL_AudioDeviceID device_ = 0;
  VoiceMixer mixer_;
  std::optional<std::int64_t> nextSample_;
  std::vector<float> buffer_;
};

}  // namespace engine::sdl
