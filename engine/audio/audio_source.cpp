/*
 * Keeps one main voice and a list of one-shots, and works out from their start times and the
 * runtime clock which still sound. Nothing is notified when a clip ends.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/core/runtime.h"

namespace engine {

bool AudioSource::sounding(const Voice& voice) const {
  if (!voice.clip || voice.clip->samples.empty()) return false;
  return voice.loop || runtime().time().time - voice.startTime < voice.clip->length();
}

void AudioSource::play() { main_ = Voice{clip, runtime().time().time, loop}; }

void AudioSource::playOneShot() {
  // Finished one-shots are dropped here, so the list does not grow with every sound played.
  std::erase_if(oneShots_, [this](const Voice& v) { return !sounding(v); });
  oneShots_.push_back({clip, runtime().time().time, false});
}

void AudioSource::stop() {
  main_.reset();
  oneShots_.clear();
}

bool AudioSource::isPlaying() const { return !activeVoices().empty(); }

std::vector<AudioSource::Voice> AudioSource::activeVoices() const {
  std::vector<Voice> active;
  // A voice that has ended may still be stored, so it is tested again here.
  if (main_ && sounding(*main_)) active.push_back(*main_);
  for (const Voice& v : oneShots_) {
    if (sounding(v)) active.push_back(v);
  }
  return active;
}

}  // namespace engine
