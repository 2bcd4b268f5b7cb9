/*
 * Turns the scene's active voices into mono samples. soundingVoices() puts them on the sample
 * clock, and VoiceMixer::mix() sums them over one span. The mixer keeps each list for the next
 * call, which finishes the clips that ended in between, so spans must come in order.
 */
#include "engine/backend/sdl/voice_mixer.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

std::int64_t clipLength(const MixVoice& voice) {
  return static_cast<std::int64_t>(voice.clip->samples.size());
}

// Volume is left out, so a voice whose volume changed between spans still counts as the same one.
bool isSameVoice(const MixVoice& a, const MixVoice& b) {
  return a.clip == b.clip && a.startSample == b.startSample;
}

void addVoice(const MixVoice& voice, std::int64_t firstSample, std::span<float> out) {
  std::int64_t length = clipLength(voice);
  // An empty looping clip would make the modulo below divide by zero.
  if (length == 0) return;
  const std::vector<float>& samples = voice.clip->samples;
  for (std::size_t i = 0; i < out.size(); ++i) {
    std::int64_t offset = firstSample + static_cast<std::int64_t>(i) - voice.startSample;
    if (offset < 0) continue;
    if (voice.loop) {
      offset %= length;
    } else if (offset >= length) {
      break;
    }
    out[i] += samples[static_cast<std::size_t>(offset)] * voice.volume;
  }
}

}  // namespace

std::vector<MixVoice> soundingVoices(const Scene& scene) {
  std::vector<MixVoice> voices;
  for (const AudioSource* source : scene.componentsOfType<AudioSource>()) {
    for (const AudioSource::Voice& voice : source->activeVoices()) {
      voices.push_back({voice.clip, std::llround(voice.startTime * AudioClip::kSampleRate),
                        voice.loop, source->volume});
    }
  }
  return voices;
}

void VoiceMixer::mix(std::vector<MixVoice> sounding, std::int64_t firstSample,
                     std::span<float> out) {
  std::int64_t endSample = firstSample + static_cast<std::int64_t>(out.size());
  std::fill(out.begin(), out.end(), 0.0f);
  for (const MixVoice& voice : previous_) {
    // With a span of 1000 to 1199, a 200-sample clip started at 900 ends at 1100 and ran out, so
    // its last 100 samples are mixed. Had the span ended at 1050, its absence would mean it was
    // stopped.
    bool ranOut = !voice.loop && voice.startSample + clipLength(voice) <= endSample;
    bool stillSounding = std::any_of(sounding.begin(), sounding.end(),
                                     [&voice](const MixVoice& v) { return isSameVoice(v, voice); });
    if (ranOut && !stillSounding) {
      addVoice(voice, firstSample, out);
    }
  }
  for (const MixVoice& voice : sounding) addVoice(voice, firstSample, out);
  for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
  previous_ = std::move(sounding);
}

}  // namespace engine::sdl
