#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/voice_handover.h"

namespace engine::web {

// The browser's own audio nodes: each voice is a buffer source (looping where the voice loops)
// through a gain node for its volume, and each clip becomes an audio buffer once. The browser
// plays them on its audio thread, so a sound costs the page's main thread nothing while it lasts.
class WebAudioPlayer : public VoicePlayer {
 public:
  // Makes the page's audio context; only after the user's first gesture, which a browser needs
  // before it plays anything.
  static OpenedPlayer open();
  ~WebAudioPlayer() override;
  WebAudioPlayer(const WebAudioPlayer&) = delete;
  WebAudioPlayer& operator=(const WebAudioPlayer&) = delete;

  void apply(const VoiceChanges& changes) override;

 private:
  WebAudioPlayer() = default;
  // The page's buffer of the clip, made at its first use; those of clips gone are let go.
  int bufferOf(const AudioClipPtr& clip);

  struct Buffer {
    std::weak_ptr<const AudioClip> clip;
    int id;
  };
  std::vector<Buffer> buffers_;
  int nextBuffer_ = 1;
};

}  // namespace engine::web
