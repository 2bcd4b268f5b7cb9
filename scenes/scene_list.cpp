/*
 * Reads project.json into engine-wide settings and hands the runtime one builder function per
 * scene, so that a scene's objects are made only when its builder is called.
 */
#include "scenes/scene_list.h"

#include "engine/physics/layers.h"
#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "scenes/editor_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/preview_scene.h"

namespace scenes {

void registerScenes(engine::Runtime& runtime, const Assets& assets) {
  nlohmann::json project = assets.json("project.json");
  // Builders look layers up by name (makeRect asks for "UI"), so the names have to be defined
  // before a builder runs.
  engine::Layers::define(project.at("layers").get<std::vector<std::string>>());
  runtime.setFixedDeltaTime(project.at("fixedDeltaTime").get<float>());
  engine::ui::Text::setDefaultFont(
      engine::text::Font::fromFile(assets.directory() / "fonts/DejaVuSans.ttf"));
  runtime.registerScene(kMainMenuScene,
                        [&assets](engine::Scene& scene) { buildMainMenuScene(scene, assets); });
  runtime.registerScene(kEditorScene,
                        [&assets](engine::Scene& scene) { buildEditorScene(scene, assets); });
  runtime.registerScene(kPreviewScene,
                        [&assets](engine::Scene& scene) { buildPreviewScene(scene, assets); });
}

}  // namespace scenes
