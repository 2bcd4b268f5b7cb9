/*
 * Adds up the playing voices into each buffer it is given. apply() edits the list of voices and
 * mix() advances their positions, so both work on playing_ and must not run at the same time.
 */
#include "engine/audio/voice_mixer.h"

#include <algorithm>

namespace engine {

namespace {

std::int64_t clipLength(const AudioClip& clip) {
  return static_cast<std::int64_t>(clip.samples.size());
}

}  // namespace

void VoiceMixer::apply(const VoiceChanges& changes) {
  for (VoiceId id : changes.stopped) {
    std::erase_if(playing_, [id](const Playing& p) { return p.id == id; });
  }
  for (const auto& [id, volume] : changes.volumes) {
    for (Playing& p : playing_) {
      if (p.id == id) p.volume = volume;
    }
  }
  for (const VoiceChanges::Start& start : changes.started) {
    // mix() takes a loop's position modulo the clip's length, which must not be 0.
    if (!start.clip || start.clip->samples.empty()) continue;
    playing_.push_back({start.id, start.clip, start.fromSample, start.loop, start.volume});
  }
}

void VoiceMixer::mix(std::span<float> out) {
  std::fill(out.begin(), out.end(), 0.0f);
  for (Playing& voice : playing_) {
    const std::vector<float>& samples = voice.clip->samples;
    std::int64_t length = clipLength(*voice.clip);
    for (float& sample : out) {
      // The position keeps counting: 250 in a loop of 100 samples reads sample 50.
      std::int64_t at = voice.loop ? voice.position % length : voice.position;
      if (at >= length) break;
      sample += samples[static_cast<std::size_t>(at)] * voice.volume;
      ++voice.position;
    }
  }
  std::erase_if(playing_,
                [](const Playing& p) { return !p.loop && p.position >= clipLength(*p.clip); });
  // Clipped after the whole sum, so 0.8 + 0.7 - 0.9 gives 0.6 and not 0.1.
  for (float& sample : out) sample = std::clamp(sample, -1.0f, 1.0f);
}

}  // namespace engine
