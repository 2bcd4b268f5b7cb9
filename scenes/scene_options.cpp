/*
 * Gives the scene an OptionController that keeps the addresses of its settings, so volume and
 * language must live as long as it uses them.
 */
#include "scenes/scene_options.h"

#include "options/option_controller.h"
#include "palettes/recent_colors_option.h"

namespace scenes {

void addOptions(engine::Scene& scene, Program::Audio::VolumeAudio& volume,
                Program::UI::ControllerLaguage& language) {
  engine::GameObject& object = scene.createObject("Options");
  auto& options = object.addComponent<Program::Option::OptionController>();
  options.options = {&volume, &language, &object.addComponent<Program::UI::RecentColorsOption>()};
}

}  // namespace scenes
