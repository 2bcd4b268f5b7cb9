/*
 * Compares the voices sounding now with those handed over before and reports the difference under
 * lasting ids. soundingVoices() gathers them from the scene, follow() matches them one by one and
 * keeps the result in handed_ for the next call, and release() makes a last comparison before
 * forgetting them.
 */
#include "engine/audio/voice_handover.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Volume is left out, so a voice whose volume changes keeps its id and is not started afresh.
bool isSameVoice(const SoundingVoice& a, const SoundingVoice& b) {
  return a.clip == b.clip && a.startSample == b.startSample && a.loop == b.loop;
}

bool ranOut(const SoundingVoice& voice, std::int64_t nowSample) {
  return !voice.loop &&
         voice.startSample + static_cast<std::int64_t>(voice.clip->samples.size()) <= nowSample;
}

}  // namespace

std::vector<SoundingVoice> soundingVoices(const Scene& scene) {
  std::vector<SoundingVoice> voices;
  for (const AudioSource* source : scene.componentsOfType<AudioSource>()) {
    for (const AudioSource::Voice& voice : source->activeVoices()) {
      // Whole samples make start times comparable from frame to frame: 1.5 seconds is 66150.
      voices.push_back({voice.clip, std::llround(voice.startTime * AudioClip::kSampleRate),
                        voice.loop, source->volume});
    }
  }
  return voices;
}

VoiceChanges VoiceHandover::follow(const std::vector<SoundingVoice>& sounding,
                                   std::int64_t nowSample) {
  VoiceChanges changes;
  std::vector<Handed> kept;
  std::vector<Handed> left = std::move(handed_);
  for (const SoundingVoice& voice : sounding) {
    auto same = std::find_if(left.begin(), left.end(),
                             [&voice](const Handed& h) { return isSameVoice(h.voice, voice); });
    if (same == left.end()) {
      VoiceId id = nextId_++;
      // A voice started at sample 44100 and first seen at 44541 begins 441 samples in, in step
      // with the clock.
      changes.started.push_back({id, voice.clip,
                                 std::max<std::int64_t>(0, nowSample - voice.startSample),
                                 voice.loop, voice.volume});
      kept.push_back({id, voice});
      continue;
    }
    if (same->voice.volume != voice.volume) changes.volumes.emplace_back(same->id, voice.volume);
    kept.push_back({same->id, voice});
    // Taken out once matched, so two equal voices keep an id each.
    left.erase(same);
  }
  for (const Handed& gone : left) {
    if (!ranOut(gone.voice, nowSample)) changes.stopped.push_back(gone.id);
  }
  handed_ = std::move(kept);
  return changes;
}

VoiceChanges VoiceHandover::release(const std::vector<SoundingVoice>& sounding,
                                    std::int64_t nowSample) {
  VoiceChanges changes = follow(sounding, nowSample);
  for (const Handed& handed : handed_) {
    if (handed.voice.loop) changes.stopped.push_back(handed.id);
  }
  // nextId_ runs on, so one-shots still playing out keep ids that no later voice gets.
  handed_.clear();
  return changes;
}

}  // namespace engine
