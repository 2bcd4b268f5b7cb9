/*
 * Applies the project-wide settings from project.json and the default font, then registers a
 * builder for each of the three scenes. The settings come first, so they are in place before a
 * registered scene can be built.
 */
#include "scenes/scene_list.h"

#include "engine/physics/layers.h"
#include "engine/text/font.h"
#include "engine/ui/text.h"
#include "scenes/button_tips.h"
#include "scenes/editor_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/preview_scene.h"

namespace scenes {

void registerScenes(engine::Runtime& runtime, const Assets& assets) {
  nlohmann::json project = assets.json("project.json");
  engine::Layers::define(project.at("layers").get<std::vector<std::string>>());
  runtime.setFixedDeltaTime(project.at("fixedDeltaTime").get<float>());
  engine::ui::Text::setDefaultFont(
      engine::text::Font::fromFile(assets.directory() / "fonts/DejaVuSans.ttf"));
  // Every scene's buttons get their tips once the scene is built.
  auto withTips = [&assets](void (*build)(engine::Scene&, const Assets&)) {
    // The function pointer is copied because the outer parameter is gone when the runtime calls
    // this, while the assets are only referenced.
    return [&assets, build](engine::Scene& scene) {
      build(scene, assets);
      addButtonTips(scene, assets);
    };
  };
  runtime.registerScene(kMainMenuScene, withTips(buildMainMenuScene));
  runtime.registerScene(kEditorScene, withTips(buildEditorScene));
  runtime.registerScene(kPreviewScene, withTips(buildPreviewScene));
}

}  // namespace scenes
