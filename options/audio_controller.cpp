/*
 * Makes the scene's sound controller reachable through Singleton and Required from its creation
 * until its destruction.
 */
#include "options/audio_controller.h"

#include "program/scene_wiring.h"
#include "program/singleton.h"

namespace Program::Audio {

using Registration = Program::Singleton<AudioController>;

AudioController* AudioController::Singleton() { return Registration::Get(); }

AudioController& AudioController::Required() {
  return Registration::Required("AudioController", "scenes/scene_audio.cpp");
}

void AudioController::onCreate() {
  // Register can turn an instance down; such an instance returns here, before its three sound
  // sources are checked.
  if (!Registration::Register(*this)) return;
  SceneReferences(*this, "scenes/scene_audio.cpp")
      .Need("clickButton", clickButton)
      .Need("clickColorButton", clickColorButton)
      .Need("paint", paint)
      .Check();
}

void AudioController::onDestroy() { Registration::Unregister(*this); }

}  // namespace Program::Audio
