#pragma once

#include "engine/audio/audio_source.h"
#include "engine/core/event.h"
#include "engine/core/run_state.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "options/option_object.h"

namespace Program::Audio {

// The master volume, a setting chosen with a slider; every source with a SetVolume follows it.
class VolumeAudio : public Option::OptionObject {
 public:
  using OptionObject::OptionObject;

  engine::ui::Slider* slider = nullptr;  // set in the scene; none where only the file needs it

  // The run's master volume, and the event raised when it may have changed.
  static float& Volume() { return run().volume; }
  static engine::Event<>& Editor() { return run().editor; }

  Option::Boxed GetOption() const override {
    return Option::Boxed(slider != nullptr ? slider->value() : Volume());
  }
  void SetOption(const Option::Boxed& option) override;

 protected:
  void onStart() override;

 private:
  struct Master {
    float volume = 0.5f;
    engine::Event<> editor;
  };
  static Master& run() { return engine::RunState::Current().get<Master>(); }

  void SetParams();
};

// Sets a source's volume to its own level times the master volume, and follows the master.
class SetVolume : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  engine::AudioSource* audioSource = nullptr;
  float volume = 1;

 protected:
  void onStart() override;

 private:
  void Edit() { audioSource->volume = volume * VolumeAudio::Volume(); }
};

// Makes a button click.
class ButtonClick : public engine::Component {
 public:
  using Component::Component;
  engine::ui::Button* button = nullptr;  // set in the scene

 protected:
  void onStart() override;
};

// Makes a colour button click, with the colour buttons' own sound.
class ButtonClickColor : public engine::Component {
 public:
  using Component::Component;
  engine::ui::Button* button = nullptr;  // set in the scene

 protected:
  void onStart() override;
};

}  // namespace Program::Audio
