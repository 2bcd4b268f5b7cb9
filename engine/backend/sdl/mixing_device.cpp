/*
 * Opens SDL's default sound device and lets its callback pull samples from the mixer, while
 * apply() changes the mixer's voices from the program's side. Both touch the same mixer, so
 * apply() takes the device lock that SDL holds during the callback.
 */
#include "engine/backend/sdl/mixing_device.h"

#include <span>

namespace engine::sdl {

OpenedPlayer MixingDevice::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return {nullptr, std::string("sound: off, no audio driver (") + SDL_GetError() + ")"};
  }
  std::unique_ptr<MixingDevice> made(new MixingDevice);
  SDL_AudioSpec wanted{};
  wanted.freq = AudioClip::kSampleRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  wanted.callback = &MixingDevice::pull;
  wanted.userdata = made.get();
  SDL_AudioSpec obtained{};
  // Allowing no changes makes SDL convert to the hardware's format, so pull() can count on mono
  // floats at the clip's rate. The device opens paused and starts below.
  made->device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (made->device_ == 0) {
    std::string problem = std::string("sound: off, no audio device (") + SDL_GetError() + ")";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return {nullptr, problem};
  }
  SDL_PauseAudioDevice(made->device_, 0);
  return {std::move(made), ""};
}

MixingDevice::~MixingDevice() {
  // Closing ends the callbacks before mixer_, which they read, is destroyed.
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void MixingDevice::apply(const VoiceChanges& changes) {
  SDL_LockAudioDevice(device_);
  mixer_.apply(changes);
  SDL_UnlockAudioDevice(device_);
}

// SDL calls it on its sound thread, holding the device's lock.
void MixingDevice::pull(void* self, Uint8* stream, int bytes) {
  std::span<float> out(reinterpret_cast<float*>(stream),
                       static_cast<std::size_t>(bytes) / sizeof(float));
  static_cast<MixingDevice*>(self)->mixer_.mix(out);
}

}  // namespace engine::sdl
