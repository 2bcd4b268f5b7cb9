/*
 * Checks a scene against fixed rules and returns a line of text for each breach found, so an empty
 * list means none was found. violations() hands each model to checkModel(), which appends to the
 * shared list, then counts the open centre panels across the whole scene. Nothing here changes the
 * scene or stops at the first breach, so one model can add several lines.
 */
#include "tests/soak/invariants.h"

#include "editor/block.h"
#include "editor/item.h"
#include "editor/skin.h"
#include "program/center_panel.h"

namespace soak {

namespace {

using Program::Editor::Model;

// The size each kind of model paints at, stated here rather than asked of the model.
struct ModelSize {
  const char* name;
  int width;
  int height;
};

// A model of none of these kinds gets 0x0, so a texture of any real size on it is reported rather
// than passed over.
ModelSize sizeOf(const Model& model) {
  if (dynamic_cast<const Program::Editor::Skin*>(&model) != nullptr) return {"skin", 64, 64};
  if (dynamic_cast<const Program::Editor::Item*>(&model) != nullptr) return {"item", 16, 16};
  if (dynamic_cast<const Program::Editor::Block*>(&model) != nullptr) return {"block", 16, 16};
  return {"an unknown model", 0, 0};
}

// The records a model keeps at most, the first being the picture its history starts from.
constexpr int kMostRecords = 100;

void checkModel(const Model& model, std::vector<std::string>& found) {
  ModelSize size = sizeOf(model);
  const std::string name = size.name;
  const auto& history = model.GetHistory();
  int records = static_cast<int>(history.stories().size());
  if (records > kMostRecords) {
    found.push_back(name + ": " + std::to_string(records) + " history records, more than " +
                    std::to_string(kMostRecords));
  }
  // An empty history has no valid index, so it is skipped; with 5 records, 0 to 4 pass and 5 is
  // reported.
  if (records > 0 && (history.CurrentStory() < 0 || history.CurrentStory() >= records)) {
    found.push_back(name + ": the current history record " +
                    std::to_string(history.CurrentStory()) + " is not one of its " +
                    std::to_string(records));
  }
  const auto& texture = model.GetTexture();
  if (!texture) {
    found.push_back(name + ": no texture");
  } else if (texture->width() != size.width || texture->height() != size.height) {
    found.push_back(name + ": a texture of " + std::to_string(texture->width()) + "x" +
                    std::to_string(texture->height()) + ", not " + std::to_string(size.width) +
                    "x" + std::to_string(size.height));
  }
}

}  // namespace

std::vector<std::string> violations(const engine::Scene& scene) {
  std::vector<std::string> found;
  for (const Model* model : scene.componentsOfType<Model>()) checkModel(*model, found);
  // Each name brings its own leading space, so two open panels A and B end the message with "at
  // once: A B".
  std::string open;
  int openPanels = 0;
  for (const auto* panel : scene.componentsOfType<Program::UI::CenterPanel>()) {
    if (!panel->IsOpen()) continue;
    ++openPanels;
    open += " " + panel->gameObject().name();
  }
  if (openPanels > 1)
    found.push_back(std::to_string(openPanels) + " centre panels open at once:" + open);
  return found;
}

}  // namespace soak
