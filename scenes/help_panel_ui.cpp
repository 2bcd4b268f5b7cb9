#include "scenes/help_panel_ui.h"

#include "engine/ui/list_layout.h"
#include "scenes/widgets.h"

namespace scenes {

Program::UI::HelpPanel& buildHelpPanel(engine::Scene& scene, engine::Transform& room,
                                       Program::UI::ProgramUI& programUI,
                                       const nlohmann::json& config, const nlohmann::json& text,
                                       const Assets& assets) {
  float margin = config.at("margin").get<float>();
  float button = config.at("buttonSize").get<float>();
  engine::Vec2 size{config.at("width").get<float>(), config.at("height").get<float>()};
  Dialog dialog = makeDialog(scene, room, "HelpPanel", size);
  auto& help = dialog.root->addComponent<Program::UI::HelpPanel>();
  help.panel = dialog.body;
  help.programUI = &programUI;
  // The keys in a column beside the back button; in a small window the list shrinks as a whole
  // rather than spill out of its frame, and the button keeps its size.
  engine::GameObject& area = makeRect(
      scene, *dialog.frame, "HelpTextArea",
      {{0, 0}, {1, 1}, {0, 1}, {margin, -margin}, {-3 * margin - button, -2 * margin}});
  engine::GameObject& box = makeRect(scene, area.transform(), "HelpTextBox", Place::fill());
  auto& fit = box.addComponent<engine::ui::SizeToFit>();
  fit.maxSize = {size.x - 3 * margin - button, size.y - 2 * margin};
  fit.scaleDown = true;
  auto& keys = makeBilingualLabel(scene, box.transform(), "HelpText", Place::fill(),
                                  Bilingual::from(text), config.at("fontSize").get<float>());
  keys.alignment = engine::ui::TextAlignment::Left;
  keys.wrap = true;
  help.back = &makeIconButton(scene, *dialog.frame, "HelpBack",
                              Place::at({1, 1}, {-margin, -margin}, {button, button}),
                              assets.icon("back"));
  return help;
}

}  // namespace scenes
