// The end of a stroke with the work kept for recovery: what the frame pays (the record's snapshot
// and the hand-over to the background writer), against what it would pay if the recovery file were
// written in the frame (encoding, writing and flushing it to the disk).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/scene_probe.h"
#include "editor/recovery_files.h"
#include "engine/core/log.h"
#include "engine/graphics/png.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/storage.h"
#include "scenes/assets.h"
#include "scenes/scene_list.h"

namespace {

class Editor {
 public:
  Editor() : dir_(std::filesystem::temp_directory_path() / "blockpaint-bench-keep-work") {
    log_.silence(true);
    std::filesystem::remove_all(dir_);
    engine::storage::setDirectories(engine::storage::directoriesUnder(dir_));
    assets_ = std::make_unique<scenes::Assets>(BLOCKPAINT_ASSET_DIR);
    scenes::registerScenes(runtime, *assets_);
    runtime.loadSceneNow(Program::kEditorScene);
    runtime.frame(1.0f / 60);
  }
  ~Editor() {
    engine::storage::BackgroundWriter::instance().flush();
    std::filesystem::remove_all(dir_);
  }
  Program::Editor::Model& skin() { return app::findModel("skin"); }

  engine::Runtime runtime;

 private:
  std::filesystem::path dir_;
  engine::log::Capture log_;
  std::unique_ptr<scenes::Assets> assets_;
};

void StrokeEndKeepsWork(benchmark::State& state) {
  Editor editor;
  Program::Editor::Model& skin = editor.skin();
  int x = 0;
  for (auto _ : state) {
    skin.StartWriteHistory();
    skin.UpdateTexture({{x++ % 64, 10}}, {{1, 0, 0, 1}});
    skin.StopWriteHistory();  // the record closes and the work is handed over
  }
  engine::storage::BackgroundWriter::instance().flush();
}
BENCHMARK(StrokeEndKeepsWork)->Unit(benchmark::kMicrosecond);

void RecoveryFileWrittenInTheFrame(benchmark::State& state) {
  Editor editor;
  Program::Editor::Model& skin = editor.skin();
  const auto path = Program::Editor::RecoveryFiles::PathOf(Program::Editor::ModelKind::Skin);
  engine::storage::ensureDirectory(path.parent_path());
  for (auto _ : state) {
    engine::storage::writeFileReplacing(path, engine::png::encode(*skin.GetTexture()));
  }
}
BENCHMARK(RecoveryFileWrittenInTheFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
