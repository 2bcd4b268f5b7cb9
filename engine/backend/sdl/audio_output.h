#pragma once

#include <future>
#include <memory>
#include <string>

#include "engine/audio/voice_handover.h"
#include "engine/core/scene.h"

namespace engine::sdl {

// The scene's sound. Each frame hands the sound device what changed in the voices that the
// scene's audio sources sound (a source that plays, stops or changes its volume); the device plays
// them on by itself, so a sound needs no frames while it lasts. On the desktop the device is SDL's,
// opened on a thread of its own (finding one can take a tenth of a second), so the first frames are
// drawn meanwhile, silent; in a browser it is the page's audio nodes. Without a device it does
// nothing.
class AudioOutput {
 public:
  AudioOutput();
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // Waits for the opening to end.
  bool hasDevice();
  // Hands the device the changes in the scene's voices at `now` on the runtime's clock.
  void follow(const Scene& scene, double now);
  // The same for a scene whose sources are about to go: their one-shots play out, their loops stop.
  void release(const Scene& scene, double now);

 private:
  static OpenedPlayer open();
  // Takes the device once the opening has ended; with `wait`, waits for it.
  void takeOpened(bool wait);
  // Whether a device is open, taking it if it has opened since.
  bool ready();
  void play(const VoiceChanges& changes);

  std::future<OpenedPlayer> opening_;
  std::unique_ptr<VoicePlayer> player_;
  VoiceHandover handover_;
};

}  // namespace engine::sdl
