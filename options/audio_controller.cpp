#include "options/audio_controller.h"

#include <stdexcept>

#include "program/singleton.h"

namespace Program::Audio {

using Registration = Program::Singleton<AudioController>;

AudioController* AudioController::Singleton() { return Registration::Get(); }

AudioController& AudioController::Required() {
  AudioController* controller = Singleton();
  if (controller == nullptr) throw std::runtime_error("this scene has no AudioController");
  return *controller;
}

void AudioController::onCreate() { Registration::Register(*this); }

void AudioController::onDestroy() { Registration::Unregister(*this); }

}  // namespace Program::Audio
