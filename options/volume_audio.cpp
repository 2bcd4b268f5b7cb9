#include "options/volume_audio.h"

#include "options/audio_controller.h"

namespace Program::Audio {

void VolumeAudio::onStart() {
  slider->onValueChanged.add([this](float) { SetParams(); });
  SetOption(Option::Boxed(Volume));
}

void VolumeAudio::SetParams() {
  Volume = slider->value();
  Editor.raise();
}

void VolumeAudio::SetOption(const Option::Boxed& option) {
  slider->setValueWithoutNotify(option.single());
  SetParams();
}

void SetVolume::onStart() {
  Edit();
  VolumeAudio::Editor.add(this, &SetVolume::Edit);
}

void SetVolume::onDestroy() { VolumeAudio::Editor.remove(this, &SetVolume::Edit); }

void ButtonClick::onStart() {
  button->onClick.add([] { AudioController::Required().PlayOnClickButton(); });
}

void ButtonClickColor::onStart() {
  button->onClick.add([] { AudioController::Required().PlayOnClickColorButton(); });
}

}  // namespace Program::Audio
