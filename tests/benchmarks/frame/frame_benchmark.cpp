#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/window_app.h"
#include "engine/core/runtime.h"
#include "engine/storage/storage.h"
#include "scenes/assets.h"
#include "scenes/scene_list.h"

namespace {

constexpr float kFrameSeconds = 1.0f / 60;
constexpr float kFixedStepSeconds = 0.02f;  // the runtime's fixed step
// Beside the model, clear of the panels: a drag from there turns the model.
constexpr engine::Vec2 kTurnFrom{900, 420};
// On the skin's chest: a finger there paints.
constexpr engine::Vec2 kOnTheModel{640, 400};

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
BENCHMARK(EditorFrameUpdateOnly)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The real program's frame while a finger turns the model: events, update, drawing the scene and
// its panels into the 1280 x 720 window, sound, and showing it. Each frame is one fixed step
// long, so that each turns the model and is drawn (drawn_share says so).
void EditorFrameTurningTheModel(benchmark::State& state) {
  EditorScene editor;
  app::WindowApp window(editor.runtime, app::WindowApp::ScreenSize::FollowWindow, /*vsync=*/false);
  engine::Input& input = editor.runtime.input();
  const engine::Vec2 start = kTurnFrom;
  input.queueTouchDown(0, start);
  window.frame(kFixedStepSeconds);
  long frames = 0;
  long drawn = 0;
  for (auto _ : state) {
    input.queueTouchMove(0, {start.x + static_cast<float>(frames % 2 == 0 ? 30 : 0), start.y});
    window.frame(kFixedStepSeconds);
    ++frames;
    drawn += window.renderer().stats().drawn ? 1 : 0;
  }
  engine::gl::Renderer::Stats stats = window.renderer().stats();
  state.counters["mesh_draws"] = stats.meshDrawCalls;
  state.counters["ui_draws"] = stats.uiDrawCalls;
  state.counters["drawn_share"] = frames > 0 ? static_cast<double>(drawn) / frames : 0;
}
BENCHMARK(EditorFrameTurningTheModel)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

// The same frame with nothing happening: it looks as the last one and is not drawn again.
void EditorFrameAtRest(benchmark::State& state) {
  EditorScene editor;
  app::WindowApp window(editor.runtime, app::WindowApp::ScreenSize::FollowWindow, /*vsync=*/false);
  window.frame(kFrameSeconds);
  for (auto _ : state) window.frame(kFrameSeconds);
}
BENCHMARK(EditorFrameAtRest)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();

// A finger held still on the model with the brush: it paints the texel under it again and again
// with the colour it has, so nothing is drawn after the first frames (drawn_share says so); the
// paint sound keeps the frames coming.
void EditorFrameFingerHeldOnTheModel(benchmark::State& state) {
  EditorScene editor;
  app::WindowApp window(editor.runtime, app::WindowApp::ScreenSize::FollowWindow, /*vsync=*/false);
  editor.runtime.input().queueTouchDown(0, kOnTheModel);
  for (int i = 0; i < 3; ++i) window.frame(kFrameSeconds);
  long frames = 0;
  long drawn = 0;
  for (auto _ : state) {
    window.frame(kFrameSeconds);
    ++frames;
    drawn += window.renderer().stats().drawn ? 1 : 0;
  }
  state.counters["drawn_share"] = frames > 0 ? static_cast<double>(drawn) / frames : 0;
}
BENCHMARK(EditorFrameFingerHeldOnTheModel)
    ->Unit(benchmark::kMillisecond)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// From the program's start to its first frame in the window: the scenes registered, the first
// one built, the window with its icon, its GL context and the sound device opened, and the frame
// drawn and shown.
void StartToFirstFrame(benchmark::State& state) {
  scenes::Assets assets(BLOCKPAINT_ASSET_DIR);
  for (auto _ : state) {
    auto start = Clock::now();
    engine::Runtime runtime;
    scenes::registerScenes(runtime, assets);
    runtime.loadSceneNow(runtime.firstScene());
    app::WindowApp window(runtime, app::WindowApp::ScreenSize::FollowWindow, /*vsync=*/false,
                          assets.programIcon());
    window.timedFrame();
    state.SetIterationTime(secondsSince(start));
  }
}
BENCHMARK(StartToFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(20);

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
