#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/storage/storage.h"
#include "scenes/assets.h"
#include "scenes/scene_list.h"

namespace {

// A frame of the preview while the character walks: the joystick, the walk among the scene's
// boxes, the walk cycle and the camera rig (no drawing).
void BM_PreviewFrameWalking(benchmark::State& state) {
  engine::log::Capture log;
  log.silence(true);
  engine::storage::setDirectories(engine::storage::directoriesUnder(
      std::filesystem::temp_directory_path() / "blockpaint-bench-preview"));
  scenes::Assets assets(BLOCKPAINT_ASSET_DIR);
  engine::Runtime runtime;
  scenes::registerScenes(runtime, assets);
  runtime.screen() = {1280, 720};
  runtime.loadSceneNow(Program::kPreviewScene);
  runtime.frame(1.0f / 60);
  // Held to the right of the joystick's centre: the character walks to and fro along the crate.
  runtime.input().queueTouchDown(1, {140, 115});
  for (auto _ : state) runtime.frame(1.0f / 60);
}
BENCHMARK(BM_PreviewFrameWalking)->Unit(benchmark::kMicrosecond);

// One frame's move of a character in a field of boxes, against how many boxes there are.
void BM_CharacterMoveAmongBoxes(benchmark::State& state) {
  engine::Runtime runtime;
  runtime.registerScene(0, [&state](engine::Scene& scene) {
    int side = static_cast<int>(std::sqrt(static_cast<double>(state.range(0))));
    for (int i = 0; i < side; ++i) {
      for (int j = 0; j < side; ++j) {
        engine::GameObject& box = scene.createObject("box");
        // A row across the character's way, one of them straight ahead.
        box.transform().setLocalPosition(
            {3.0f * static_cast<float>(i - side / 2), 0.5f, 3.0f * static_cast<float>(j) + 1});
        box.addComponent<engine::BoxCollider>();
      }
    }
  });
  runtime.loadSceneNow(0);
  auto& character =
      runtime.scene()->createObject("character").addComponent<engine::CharacterController>();
  character.radius = 0.35f;
  // Pushing into the nearest box at 2.5 units a second, 60 frames a second, as a character does
  // that walks into a wall.
  for (auto _ : state) character.move({0, 0, 2.5f / 60});
  state.counters["boxes"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_CharacterMoveAmongBoxes)->Arg(9)->Arg(64)->Arg(1024)->Unit(benchmark::kMicrosecond);

}  // namespace
