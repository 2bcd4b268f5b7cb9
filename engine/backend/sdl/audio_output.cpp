/*
 * Opens the sound device in the background and feeds it one stretch of mixed samples per frame.
 * The future hands the device over once, through takeOpened, and mix does nothing until then.
 * After that, mix turns the clock into sample numbers and uses the length of the device's queue to
 * decide whether to pad, queue or skip.
 */
#include "engine/backend/sdl/audio_output.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

#include "engine/core/log.h"

namespace engine::sdl {

namespace {

#ifdef __EMSCRIPTEN__
constexpr std::launch kOpening = std::launch::deferred;  // no threads in a browser: at first use
#else
constexpr std::launch kOpening = std::launch::async;
#endif

}  // namespace

AudioOutput::AudioOutput() : opening_(std::async(kOpening, &AudioOutput::open)) {}

AudioOutput::Opened AudioOutput::open() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    return {0, std::string("sound: off, no audio driver (") + SDL_GetError() + ")"};
  }
  SDL_AudioSpec wanted{};
  wanted.freq = kRate;
  wanted.format = AUDIO_F32SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  wanted.callback = nullptr;  // queued from the main thread
  SDL_AudioSpec obtained{};
  SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (device == 0) {
    std::string problem = std::string("sound: off, no audio device (") + SDL_GetError() + ")";
    // Balances the init above, since the destructor quits the subsystem only when there is a
    // device.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return {0, problem};
  }
  SDL_PauseAudioDevice(device, 0);
  return {device, ""};
}

void AudioOutput::takeOpened(bool wait) {
  // The future is no longer valid after get, so later calls return here.
  if (!opening_.valid()) return;
  // A deferred opening reports deferred, not timeout, so it goes on to get, which runs it on this
  // thread.
  if (!wait && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
  Opened opened = opening_.get();
  device_ = opened.device;
  if (device_ == 0) log::info(opened.problem);
}

bool AudioOutput::hasDevice() {
  takeOpened(/*wait=*/true);
  return device_ != 0;
}

AudioOutput::~AudioOutput() {
  // The opening may still be running; waiting for it lets a device that arrives late be closed
  // too.
  takeOpened(/*wait=*/true);
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

int AudioOutput::queuedSamples() const {
  return static_cast<int>(SDL_GetQueuedAudioSize(device_) / sizeof(float));
}

void AudioOutput::queue(const std::vector<float>& samples) {
  if (samples.empty()) return;
  auto bytes = static_cast<Uint32>(samples.size() * sizeof(float));
  if (SDL_QueueAudio(device_, samples.data(), bytes) != 0) {
    log::error(std::string("sound: ") + SDL_GetError());
  }
}

void AudioOutput::mix(const Scene& scene, double now) {
  takeOpened(/*wait=*/false);
  if (device_ == 0) return;
  std::int64_t endSample = std::llround(now * kRate);
  std::int64_t span = nextSample_ ? endSample - *nextSample_ : 0;
  // Moved on before the early returns, so a skipped frame's sound is dropped and not queued later.
  nextSample_ = endSample;
  int queued = queuedSamples();
  if (queued > kHighWater) return;
  if (queued < kLowWater) {
    // Starting, or the device ran dry in a stall: silence first, so that the device is again
    // kLead behind, and at most a lead's worth of the frame's sound.
    span = std::min<std::int64_t>(span, kLead);
    // With kLead at 2646 samples, an empty queue and a frame of 735 samples get 1911 of silence
    // first. On the first call the span is 0, so the whole lead is silence.
    std::int64_t silence = std::max<std::int64_t>(0, kLead - queued - span);
    queue(std::vector<float>(static_cast<std::size_t>(silence), 0.0f));
  }
  if (span <= 0) return;
  buffer_.resize(static_cast<std::size_t>(span));
  mixer_.mix(soundingVoices(scene), endSample - span, buffer_);
  queue(buffer_);
}

}  // namespace engine::sdl
