#include "engine/backend/sdl/audio_output.h"

#include <chrono>
#include <cmath>

#include "engine/core/log.h"

#ifdef __EMSCRIPTEN__
#include "engine/backend/web/web_audio.h"
#else
#include "engine/backend/sdl/mixing_device.h"
#endif

namespace engine::sdl {

namespace {

#ifdef __EMSCRIPTEN__
constexpr std::launch kOpening = std::launch::deferred;  // no threads in a browser: at first use
#else
constexpr std::launch kOpening = std::launch::async;
#endif

std::int64_t sampleAt(double seconds) { return std::llround(seconds * AudioClip::kSampleRate); }

}  // namespace

AudioOutput::AudioOutput() : opening_(std::async(kOpening, &AudioOutput::open)) {}

AudioOutput::~AudioOutput() { takeOpened(/*wait=*/true); }

OpenedPlayer AudioOutput::open() {
#ifdef __EMSCRIPTEN__
  // SDL's sound in a browser pulls its samples on the page's main thread; the browser's own nodes
  // play on its audio thread.
  return web::WebAudioPlayer::open();
#else
  return MixingDevice::open();
#endif
}

void AudioOutput::takeOpened(bool wait) {
  if (!opening_.valid()) return;
  if (!wait && opening_.wait_for(std::chrono::seconds(0)) == std::future_status::timeout) return;
  OpenedPlayer opened = opening_.get();
  player_ = std::move(opened.player);
  if (!player_) log::info(opened.problem);
}

bool AudioOutput::hasDevice() {
  takeOpened(/*wait=*/true);
  return player_ != nullptr;
}

void AudioOutput::follow(const Scene& scene, double now) {
  if (ready()) play(handover_.follow(soundingVoices(scene), sampleAt(now)));
}

void AudioOutput::release(const Scene& scene, double now) {
  if (ready()) play(handover_.release(soundingVoices(scene), sampleAt(now)));
}

bool AudioOutput::ready() {
  takeOpened(/*wait=*/false);
  return player_ != nullptr;
}

void AudioOutput::play(const VoiceChanges& changes) {
  if (!changes.empty()) player_->apply(changes);
}

}  // namespace engine::sdl
