/*
 * Builds the objects that play a scene's sounds and connects the scene's buttons to sound
 * components. buildAudio puts the controller on one object and hangs a child under it for each
 * sound, its clip generated from the figures in sounds.json. addClickSounds picks the kind of
 * click by whether a button's object also carries a ColorItem. It looks through the scene once, so
 * it has to run after the buttons and their ColorItem components are made.
 */
#include "scenes/scene_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/ui/button.h"
#include "options/audio_controller.h"
#include "options/volume_audio.h"
#include "palettes/color_item.h"
#include "scenes/sounds.h"

namespace scenes {

void buildAudio(engine::Scene& scene, const Assets& assets) {
  nlohmann::json sounds = assets.json("sounds.json");
  engine::GameObject& audio = scene.createObject("Audio");
  auto source = [&](const char* name, engine::AudioClipPtr clip, const nlohmann::json& parameters) {
    engine::GameObject& object = scene.createObject(name, &audio.transform());
    auto& s = object.addComponent<engine::AudioSource>();
    s.clip = std::move(clip);
    // A sound without "loop" plays once, but one without "volume" makes at() throw.
    s.loop = parameters.value("loop", false);
    auto& level = object.addComponent<Program::Audio::SetVolume>();
    level.audioSource = &s;
    level.volume = parameters.at("volume").get<float>();
    return &s;
  };
  auto& controller = audio.addComponent<Program::Audio::AudioController>();
  controller.clickButton = source("ClickSound", makeClick(sounds.at("click")), sounds.at("click"));
  controller.clickColorButton =
      source("ColorClickSound", makeClick(sounds.at("colorClick")), sounds.at("colorClick"));
  controller.paint = source("PaintSound", makeScratch(sounds.at("paint")), sounds.at("paint"));
}

void addClickSounds(engine::Scene& scene) {
  for (engine::ui::Button* button : scene.componentsOfType<engine::ui::Button>()) {
    engine::GameObject& object = button->gameObject();
    if (object.getComponent<Program::UI::ColorItem>() != nullptr) {
      object.addComponent<Program::Audio::ButtonClickColor>().button = button;
    } else {
      object.addComponent<Program::Audio::ButtonClick>().button = button;
    }
  }
}

}  // namespace scenes
