// The end of a stroke with the work kept for recovery: what the frame pays (the record's snapshot
// and the hand-over to the background writer), against what it would pay if the recovery file were
// written in the frame (encoding, writing and flushing it to the disk).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/scene_probe.h"
#include "editor/recovery_files.h"
#include "engine/graphics/png.h"
#include "engine/storage/background_writer.h"
#include "engine/storage/storage.h"
#include "tests/benchmarks/headless/headless_editor.h"

namespace {

class Editor : public HeadlessEditor {
 public:
  Editor() : HeadlessEditor("blockpaint-bench-keep-work") {}
  Program::Editor::Model& skin() { return app::findModel("skin"); }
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
