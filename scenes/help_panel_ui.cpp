#include "scenes/help_panel_ui.h"

#include "engine/ui/list_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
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
  // The keys in a column beside the back button, at a size a phone can read: where the window is
  // too small for all of them the column scrolls under a finger or the wheel.
  engine::GameObject& area = makeRect(
      scene, *dialog.frame, "HelpTextArea",
      {{0, 0}, {1, 1}, {0, 1}, {margin, -margin}, {-3 * margin - button, -2 * margin}});
  area.addComponent<engine::ui::Image>().color = style::kClear;
  area.addComponent<engine::ui::Mask>();
  auto& scroll = area.addComponent<engine::ui::ScrollView>();
  auto& keys = makeBilingualLabel(scene, area.transform(), "HelpText",
                                  {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0}}, Bilingual::from(text),
                                  config.at("fontSize").get<float>());
  keys.alignment = engine::ui::TextAlignment::Left;
  keys.wrap = true;
  keys.gameObject().addComponent<engine::ui::FitHeightToText>();
  scroll.content = keys.rectTransform();
  help.back = &makeIconButton(scene, *dialog.frame, "HelpBack",
                              Place::at({1, 1}, {-margin, -margin}, {button, button}),
                              assets.icon("back"));
  return help;
}

}  // namespace scenes
