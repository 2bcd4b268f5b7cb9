#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>

#include "app/window_app.h"
#include "engine/core/runtime.h"
#include "engine/storage/storage.h"
#include "scenes/assets.h"
#include "scenes/scene_list.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;

// The editor scene on a 1280 x 720 screen, keeping its files in a directory of its own.
struct EditorScene {
  EditorScene() : assets(BLOCKPAINT_ASSET_DIR) {
    engine::storage::setDirectories(engine::storage::directoriesUnder(
        std::filesystem::temp_directory_path() / "blockpaint-frame-benchmark"));
    scenes::registerScenes(runtime, assets);
    runtime.loadSceneNow(scenes::kEditorScene);
    runtime.screen() = {1280, 720};
  }
  scenes::Assets assets;
  engine::Runtime runtime;
};

// The update alone, as a headless run makes it: no window, no drawing.
void EditorFrameUpdateOnly(benchmark::State& state) {
  EditorScene editor;
  for (auto _ : state) editor.runtime.frame(kFrameSeconds);
}
BENCHMARK(EditorFrameUpdateOnly)->Unit(benchmark::kMillisecond);

// The real program's frame: events, update, drawing the scene and its panels, sound, and
// presenting the picture in the window.
void EditorFrameUpdateAndRender(benchmark::State& state) {
  EditorScene editor;
  app::WindowApp window(editor.runtime, app::WindowApp::ScreenSize::Scripted, /*vsync=*/false);
  for (auto _ : state) window.frame(kFrameSeconds);
  engine::gl::Renderer::Stats stats = window.renderer().stats();
  state.counters["mesh_draws"] = stats.meshDrawCalls;
  state.counters["ui_draws"] = stats.uiDrawCalls;
}
BENCHMARK(EditorFrameUpdateAndRender)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  // No display needed, the same software GL everywhere, and no sound card.
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  setenv("LIBGL_ALWAYS_SOFTWARE", "1", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
