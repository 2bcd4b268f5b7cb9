#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "engine/audio/voice_mixer.h"

namespace engine::sdl {

// SDL's sound device, mixing the voices in its own callback: a sound goes on while the program's
// loop rests. Voice changes are handed over under the device's lock.
class MixingDevice : public VoicePlayer {
 public:
  // Starts SDL's audio and opens the default device; may take a tenth of a second.
  static OpenedPlayer open();
  ~MixingDevice() override;
  MixingDevice(const MixingDevice&) = delete;
  MixingDevice& operator=(const MixingDevice&) = delete;

  void apply(const VoiceChanges& changes) override;

 private:
  MixingDevice() = default;
  static void pull(void* self, Uint8* stream, int bytes);

  SDL_AudioDeviceID device_ = 0;
  VoiceMixer mixer_;
};

}  // namespace engine::sdl
