/*
 * Keeps the run's master volume in step with its slider and passes changes on by an event. Stored
 * values and slider moves both end in SetParams, which raises it; each SetVolume then recomputes
 * its source's level.
 */
#include "options/volume_audio.h"

#include <algorithm>
#include <cmath>

#include "options/audio_controller.h"
#include "program/scene_wiring.h"

namespace Program::Audio {

void VolumeAudio::onStart() {
  if (slider != nullptr) slider->onValueChanged.add([this](float) { SetParams(); });
  SetOption(Option::Boxed(Volume()));
}

void VolumeAudio::SetParams() {
  if (slider != nullptr) Volume() = slider->value();
  Editor().raise();
}

void VolumeAudio::SetOption(const Option::Boxed& option) {
  if (slider != nullptr) {
    // Set without notifying, since SetParams below reads the slider back and raises the event
    // once.
    slider->setValueWithoutNotify(option.single());
  } else if (float stored = option.single(); std::isfinite(stored)) {
    // Without a slider to bound it, a stored 1.7 becomes 1; a NaN or infinity leaves the volume
    // unchanged.
    Volume() = std::clamp(stored, 0.0f, 1.0f);
  }
  SetParams();
}

void SetVolume::onStart() {
  SceneReferences(*this, "scenes/scene_audio.cpp").Need("audioSource", audioSource).Check();
  Edit();
  VolumeAudio::Editor().add(this, &SetVolume::Edit);  // ends with this component
}

void ButtonClick::onStart() {
  SceneReferences(*this, "scenes/scene_audio.cpp").Need("button", button).Check();
  button->onClick.add([] { AudioController::Required().PlayOnClickButton(); });
}

void ButtonClickColor::onStart() {
  SceneReferences(*this, "scenes/scene_audio.cpp").Need("button", button).Check();
  button->onClick.add([] { AudioController::Required().PlayOnClickColorButton(); });
}

}  // namespace Program::Audio
