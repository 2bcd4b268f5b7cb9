#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/component.h"

namespace engine {

// Mono samples in -1..1 at a fixed rate.
struct AudioClip {
  static constexpr int kSampleRate = 44100;
  std::vector<float> samples;
  double length() const { return static_cast<double>(samples.size()) / kSampleRate; }
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

// Plays a clip. Playback follows the runtime's clock, so whether a source is playing is the same
// with or without a sound device; the mixer of the real program reads the sources to make sound.
class AudioSource : public Component {
 public:
  using Component::Component;

  AudioClipPtr clip;
  float volume = 1;
  bool loop = false;

  // Starts the assigned clip from the beginning, cutting off what this source played.
  void play();
  // Plays the assigned clip once over whatever the source is playing.
  void playOneShot();
  void stop();
  bool isPlaying() const;

  struct Voice {
    AudioClipPtr clip;
    double startTime = 0;
    bool loop = false;
  };
  // The sounds this source is making now, for the mixer.
  std::vector<Voice> activeVoices() const;

 private:
  bool sounding(const Voice& voice) const;

  std::optional<Voice> main_;
  std::vector<Voice> oneShots_;
};

}  // namespace engine
