/*
 * Attaches the texts of tips.json to a scene's buttons and builds the one box that shows them. It
 * goes through the buttons that exist at the time of the call, so it has to run after the panels
 * are built; a button made later gets no text. The box and its label go on the canvas with the
 * highest sorting order, and the TipShower is handed both along with its timing.
 */
#include "scenes/button_tips.h"

#include <algorithm>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "options/button_tip.h"
#include "options/tip_shower.h"
#include "scenes/widgets.h"

namespace scenes {

namespace {

// The tip named exactly, else the longest name with a * at one end that matches: "Slot*" for
// "Slot3", "*Skipped" for "LoadSkipped".
const nlohmann::json* TipFor(const nlohmann::json& tips, const std::string& name) {
  if (auto exact = tips.find(name); exact != tips.end()) return &*exact;
  const nlohmann::json* found = nullptr;
  std::size_t longest = 0;
  for (auto it = tips.begin(); it != tips.end(); ++it) {
    const std::string& key = it.key();
    // Only a strictly longer key replaces the one found, so the most specific pattern wins: for
    // "Slot3", "Slot*" beats "S*". A lone "*" is too short to count, so there is no catch-all.
    if (key.size() <= longest || key.size() < 2) continue;
    bool matches = key.ends_with('*') ? name.starts_with(key.substr(0, key.size() - 1))
                   : key.starts_with('*') ? name.ends_with(key.substr(1))
                                          : false;
    if (!matches) continue;
    found = &*it;
    longest = key.size();
  }
  return found;
}

}  // namespace

void addButtonTips(engine::Scene& scene, const Assets& assets) {
  nlohmann::json config = assets.json("tips.json");
  const nlohmann::json& tips = config.at("tips");
  for (engine::ui::Button* button : scene.componentsOfType<engine::ui::Button>()) {
    engine::GameObject& object = button->gameObject();
    const nlohmann::json* tip = TipFor(tips, object.name());
    // A button that already carries a ButtonTip keeps its own text.
    if (tip == nullptr || object.getComponent<Program::UI::ButtonTip>() != nullptr) continue;
    auto& named = object.addComponent<Program::UI::ButtonTip>();
    Bilingual text = Bilingual::from(*tip);
    named.russian = text.russian;
    named.english = text.english;
  }

  std::vector<engine::ui::Canvas*> canvases = scene.componentsOfType<engine::ui::Canvas>();
  std::vector<engine::ui::EventSystem*> events = scene.componentsOfType<engine::ui::EventSystem>();
  // Without a canvas or an event system the buttons still have their texts, but no box is made.
  if (canvases.empty() || events.empty()) return;
  engine::ui::Canvas* top = *std::max_element(
      canvases.begin(), canvases.end(),
      [](const engine::ui::Canvas* a, const engine::ui::Canvas* b) {
        return a->sortingOrder < b->sortingOrder;
      });
  float inset = config.at("inset").get<float>();
  auto& backing = makeImage(scene, top->transform(), "Tip", Place::at({0, 0}, {}, {10, 10}),
                            style::kDialog);
  // The box must not catch the pointer, or it could come between the pointer and the button it
  // describes.
  backing.raycastTarget = false;
  auto& label = makeLabel(scene, backing.transform(), "TipText", Place::fill(inset), "",
                          config.at("fontSize").get<float>());
  auto& shower = scene.createObject("TipShower").addComponent<Program::UI::TipShower>();
  shower.eventSystem = events.front();
  shower.backing = backing.rectTransform();
  shower.label = &label;
  shower.inset = inset;
  shower.showSeconds = config.at("showSeconds").get<float>();
  shower.moveTolerance = config.at("moveTolerance").get<float>();
}

}  // namespace scenes
