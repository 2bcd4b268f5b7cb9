// Strokes of the brush at sizes 1 to 3 and a replace of a colour on the skin, as the editor runs
// them: every frame of the stroke, the record's snapshot, and the background writer's keeping of
// the work until it is on the disk, with the CPU time of every thread of the process.
#include <benchmark/benchmark.h>

#include "app/scene_probe.h"
#include "editor/tool_actions.h"
#include "engine/storage/background_writer.h"
#include "palettes/palitra_panel.h"
#include "program/brush_size.h"
#include "program/holder.h"
#include "tests/benchmarks/headless/headless_editor.h"

namespace {

class Editor : public HeadlessEditor {
 public:
  Editor() : HeadlessEditor("blockpaint-bench-tools") {}
  void frame() { runtime.frame(kFrameSeconds); }
  engine::Vec2 headFront(float s, float t) {
    return app::screenPointOnFace(runtime, "head", scenes::Face::Front, s, t);
  }
};

// Ten frames across the head's front, the lift, and the frame after it.
void BrushStroke(benchmark::State& state) {
  Editor editor;
  Program::Holder<Program::Editor::BrushSize>::Required().Set(static_cast<int>(state.range(0)));
  engine::Input& input = editor.runtime.input();
  for (auto _ : state) {
    input.queueTouchDown(0, editor.headFront(0.05f, 0.5f));
    editor.frame();
    for (int step = 1; step < 10; ++step) {
      input.queueTouchMove(0, editor.headFront(0.05f + 0.1f * static_cast<float>(step), 0.5f));
      editor.frame();
    }
    input.queueTouchUp(0);
    editor.frame();
    editor.frame();
    engine::storage::BackgroundWriter::instance().flush();
  }
  state.counters["frames"] = 12;
}
BENCHMARK(BrushStroke)
    ->Arg(1)
    ->Arg(2)
    ->Arg(3)
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

// A tap of replace: the whole 64 x 64 picture compared with the tapped texel, one record.
void ReplaceTap(benchmark::State& state) {
  Editor editor;
  Program::UI::PalitraPanel::Instrument()->Take(Program::Editor::Instrument::Replace);
  auto* slots = Program::UI::PalitraPanel::ColorList();
  engine::Input& input = editor.runtime.input();
  int n = 0;
  for (auto _ : state) {
    // Another colour each time, so that every tap replaces the colour the last one wrote.
    slots->SetColor(slots->Current(), {static_cast<float>(n++ % 200) / 255.0f, 0.5f, 0.5f, 1});
    input.queueTouchDown(0, editor.headFront(0.5f, 0.5f));
    editor.frame();
    input.queueTouchUp(0);
    editor.frame();
    engine::storage::BackgroundWriter::instance().flush();
  }
}
BENCHMARK(ReplaceTap)->MeasureProcessCPUTime()->Unit(benchmark::kMicrosecond);

// The replace alone, without the frames and the record around it.
void ReplaceColour(benchmark::State& state) {
  Editor editor;
  Program::Editor::Model& skin = app::findModel("skin");
  for (auto _ : state) Program::Editor::ReplaceColour(skin, {42, 53});
}
BENCHMARK(ReplaceColour)->Unit(benchmark::kMicrosecond);

}  // namespace
