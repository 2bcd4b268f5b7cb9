#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "palettes/palitra_panel.h"
#include "program/menu_panel.h"
#include "scenes/assets.h"
#include "ui/body_panel.h"

namespace scenes {

// The panels around the model: the tool column and colour slots at the left and bottom, the menu
// with the view's reset button along the top, and the body panel at the right.
// The choices of the tool families that have some (their tools, the brush sizes), hidden until a
// second tap on the family's button opens them beside it; made last, so that they stand over
// the centre panels.
void buildToolChoices(engine::Scene& scene, engine::Transform& canvas,
                      Program::UI::PalitraPanel& tools, const nlohmann::json& config);

// The slots keep left of the body panel, which must be built before.
Program::UI::PalitraPanel& buildToolPanel(engine::Scene& scene, engine::Transform& canvas,
                                          const nlohmann::json& config, const Assets& assets,
                                          const Program::UI::BodyPanel& body);
Program::UI::MenuPanel& buildMenuPanel(engine::Scene& scene, engine::Transform& canvas,
                                       const nlohmann::json& config, const Assets& assets);
Program::UI::BodyPanel& buildBodyPanel(engine::Scene& scene, engine::Transform& canvas,
                                       const nlohmann::json& config, const Assets& assets);

// Marks the current model's button in the menu, and dims the body panel's skin-only buttons while
// another model is current.
void markCurrentModel(engine::Scene& scene, const Program::UI::MenuPanel& menu,
                      const Program::UI::BodyPanel& body);

// The room that the menu bar, the body panel, the tool column and the slots leave in the middle of
// the screen, less a margin: the centre panels open in it. Made after those panels.
engine::Transform& buildCentreRoom(engine::Scene& scene, engine::Transform& canvas,
                                   const Program::UI::MenuPanel& menu,
                                   const Program::UI::BodyPanel& body,
                                   const Program::UI::PalitraPanel& tools, float margin);

}  // namespace scenes
