#include <benchmark/benchmark.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/scene_probe.h"
#include "engine/core/log.h"
#include "engine/storage/storage.h"
#include "engine/ui/rect_transform.h"
#include "files/file_system.h"
#include "files/load_panel.h"
#include "scenes/assets.h"
#include "scenes/scene_list.h"

namespace {

// Opening the load panel over a texture directory of many stored skins: every file is read and
// decoded and gets a row.
void BM_OpenLoadPanel(benchmark::State& state) {
  engine::log::Capture log;
  log.silence(true);
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "blockpaint-bench-load";
  std::filesystem::remove_all(dir);
  engine::storage::setDirectories(engine::storage::directoriesUnder(dir));
  std::mt19937 random(5);
  engine::Texture skin(64, 64);
  for (int i = 0; i < state.range(0); ++i) {
    skin.setPixel(static_cast<int>(random() % 64), static_cast<int>(random() % 64), {1, 0, 0, 1});
    FileSystem::SaveFile(skin, "skin" + std::to_string(i));
  }
  scenes::Assets assets(BLOCKPAINT_ASSET_DIR);
  engine::Runtime runtime;
  scenes::registerScenes(runtime, assets);
  runtime.loadSceneNow(Program::kEditorScene);
  runtime.frame(1.0f / 60);
  auto& panel = *runtime.scene()->componentsOfType<Program::UI::LoadPanel>().front();
  for (auto _ : state) {
    panel.OpenCallBack();
    benchmark::DoNotOptimize(panel.itemFiles().size());
    state.PauseTiming();
    panel.CloseCallBack();
    runtime.frame(1.0f / 60);  // the rows of the last opening go at the end of a frame
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OpenLoadPanel)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
