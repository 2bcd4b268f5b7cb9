/*
 * Checks that a scene with a missing reference or manager is reported in words that name the
 * component, the field and the source file where it is set. Each case builds a real scene, clears
 * something in it and runs one frame. Debug builds must die with the expected message; other
 * builds must log it and carry on. The messages are matched as regular expressions, so the dots in
 * file names are escaped.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <regex>
#include <stdexcept>
#include <string>
#include <vector>

#include "editor/skin.h"
#include "editor/uv.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/storage.h"
#include "menu/base_menu.h"
#include "palettes/palitra_panel.h"
#include "preview/move_player.h"
#include "program/menu_panel.h"
#include "scenes/assets.h"
#include "scenes/editor_scene.h"
#include "scenes/main_menu_scene.h"
#include "scenes/preview_scene.h"
#include "scenes/scene_list.h"
#include "tests/support/temp_dir.h"

namespace {

// The one component of its type in the scene being built.
template <class T>
T& only(engine::Scene& scene) {
  // Returns the first match and does not check that it is the only one. With no match it throws,
  // so a case cannot pass by clearing nothing.
  for (const auto& object : scene.objects()) {
    if (T* component = object->getComponent<T>()) return *component;
  }
  throw std::runtime_error("the scene has no such component");
}

struct MisWiring {
  const char* what;
  int scene;
  std::function<void(engine::Scene&)> unwire;  // after the scene's own builder
  const char* fix;                             // what the developer reads (a regular expression)
};

class SceneWiringTest : public ::testing::Test {
 protected:
  SceneWiringTest() : assets(BLOCKPAINT_ASSET_DIR) {
    log.silence(true);
    engine::storage::setDirectories(engine::storage::directoriesUnder(dataDir.path()));
    scenes::registerScenes(runtime, assets);
  }

  // Builds the scene as the program does, takes the case's reference away, and runs a frame.
  void startMisWired(const MisWiring& wrong) {
    std::function<void(engine::Scene&, const scenes::Assets&)> build =
        wrong.scene == scenes::kMainMenuScene ? scenes::buildMainMenuScene
        : wrong.scene == scenes::kEditorScene ? scenes::buildEditorScene
                                              : scenes::buildPreviewScene;
    // Takes the place of the builder that the constructor registered under this number. The case
    // is held by reference, so it has to outlive the load, as the test's table does.
    runtime.registerScene(wrong.scene, [this, build, &wrong](engine::Scene& scene) {
      // The reference is cleared inside the builder, after the scene has set it, so the component
      // already lacks it when the frame runs.
      build(scene, assets);
      wrong.unwire(scene);
    });
    runtime.loadSceneNow(wrong.scene);
    runtime.frame(1.0f / 60);
  }

  // Members are destroyed in reverse order, so the runtime goes first, while the log, the assets
  // and the data folder still exist.
  TempDir dataDir;
  scenes::Assets assets;
  engine::log::Capture log;
  engine::Runtime runtime;
};

TEST_F(SceneWiringTest, AMisWiredSceneStopsWithTheComponentTheFieldAndTheBuilderToFix) {
  using namespace Program;
  const std::vector<MisWiring> cases{
      {"a button of the tool panel", scenes::kEditorScene,
       [](engine::Scene& s) { only<UI::PalitraPanel>(s).openPicker = nullptr; },
       "PalitraPanel on 'ToolPanel' has no openPicker: set it in scenes/editor_panels\\.cpp"},
      {"an inner layer of the skin", scenes::kEditorScene,
       [](engine::Scene& s) { only<Editor::Skin>(s).headD = nullptr; },
       "Skin on 'Skin' has no headD: set it in scenes/editor_models\\.cpp"},
      {"the copies of the block's flat view", scenes::kEditorScene,
       [](engine::Scene& s) { only<Editor::UVBlock>(s).copyImages.clear(); },
       "UVBlock on 'BlockUV' has no copyImages: set it in scenes/uv_views_ui\\.cpp"},
      {"two references of the main menu", scenes::kMainMenuScene,
       [](engine::Scene& s) {
         // Two fields are cleared at once to show that a single message lists both, separated by a
         // comma.
         auto& menu = only<Menu::UIMenu>(s);
         menu.exit = nullptr;
         menu.contentNews = nullptr;
       },
       "UIMenu on 'MenuColumn' has no exit, contentNews: set it in "
       "scenes/main_menu_scene\\.cpp"},
      {"the walker's animator", scenes::kPreviewScene,
       [](engine::Scene& s) { only<Render::MovePlayer>(s).animator = nullptr; },
       "MovePlayer on 'Player' has no animator: set it in scenes/preview_scene\\.cpp"},
      {"a manager that never comes to life", scenes::kEditorScene,
       [](engine::Scene& s) { only<UI::MenuPanel>(s).gameObject().setActive(false); },
       "this scene has no MenuPanel: add it in scenes/editor_panels\\.cpp"},
  };
  for (const MisWiring& wrong : cases) {
    SCOPED_TRACE(wrong.what);
#ifndef NDEBUG
    // Debug builds stop at the fault.
    EXPECT_DEATH(startMisWired(wrong), wrong.fix);
#else
    // Other builds log it where the hook failed, and the scene goes on without that part.
    startMisWired(wrong);
    // The log is not emptied between cases, which does no harm because each case expects a
    // different message.
    bool named = false;
    for (const auto& line : log.lines()) {
      named = named || std::regex_search(line.text, std::regex(wrong.fix));
    }
    EXPECT_TRUE(named);
#endif
  }
}

}  // namespace
