#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"

namespace Program::Audio {

// The scene's sound effects: the click of ordinary and of colour buttons, and the paint sound
// that plays while a tool paints.
class AudioController : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  engine::AudioSource* clickButton = nullptr;
  engine::AudioSource* clickColorButton = nullptr;
  engine::AudioSource* paint = nullptr;

  static AudioController* Singleton();
  // The registered one; a scene without it is wired wrong.
  static AudioController& Required();

  void PlayOnClickButton() { clickButton->playOneShot(); }
  void PlayOnClickColorButton() { clickColorButton->playOneShot(); }
  void PlayPaint() {
    if (!paint->isPlaying()) paint->play();
  }
  void OffPaint() {
    if (paint->isPlaying()) paint->stop();
  }

 protected:
  void onCreate() override;
  void onDestroy() override;
};

}  // namespace Program::Audio
