#include "options/audio_controller.h"

#include "program/singleton.h"

namespace Program::Audio {

using Registration = Program::Singleton<AudioController>;

AudioController* AudioController::Singleton() { return Registration::Get(); }

void AudioController::onCreate() { Registration::Register(*this); }

void AudioController::onDestroy() { Registration::Unregister(*this); }

}  // namespace Program::Audio
