#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>

#include "app/scene_probe.h"
#include "engine/ui/rect_transform.h"
#include "files/file_system.h"
#include "files/load_panel.h"
#include "tests/benchmarks/headless/headless_editor.h"

namespace {

constexpr float kFrameSeconds = HeadlessEditor::kFrameSeconds;
// The goals: opening the panel over 5,000 stored skins, and a frame with it open over 5,000
// against one over 5.
constexpr double kOpenGoalMs = 50;
constexpr double kFrameGrowthGoal = 1.2;

// The editor over a texture directory of `count` stored skins, each a little different.
class EditorWithSkins : public HeadlessEditor {
 public:
  explicit EditorWithSkins(int count)
      : HeadlessEditor("blockpaint-bench-load-" + std::to_string(count), [count] {
          std::mt19937 random(5);
          engine::Texture skin(64, 64);
          for (int i = 0; i < count; ++i) {
            skin.setPixel(static_cast<int>(random() % 64), static_cast<int>(random() % 64),
                          {1, 0, 0, 1});
            FileSystem::SaveFile(skin, "skin" + std::to_string(i));
          }
        }) {}
  Program::UI::LoadPanel& panel() {
    return *runtime.scene()->componentsOfType<Program::UI::LoadPanel>().front();
  }
};

double millisecondsOf(const std::function<void()>& work, int times) {
  auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < times; ++i) work();
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
             .count() /
         times;
}

// Opening the load panel: the directory is listed, and rows are made and read for the files in
// view.
void BM_OpenLoadPanel(benchmark::State& state) {
  EditorWithSkins editor(static_cast<int>(state.range(0)));
  auto& panel = editor.panel();
  for (auto _ : state) {
    panel.OpenCallBack();
    benchmark::DoNotOptimize(panel.listedFiles().size());
    state.PauseTiming();
    panel.CloseCallBack();
    editor.runtime.frame(kFrameSeconds);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_OpenLoadPanel)->Arg(5)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// Opens the panel and runs the frames that read every listed file once.
void openAndReadAll(EditorWithSkins& editor) {
  editor.panel().OpenPanel();
  editor.runtime.frame(kFrameSeconds);
  while (!editor.panel().allFilesRead()) editor.runtime.frame(kFrameSeconds);
}

// The frames after opening the panel that read every listed file once, a few a frame.
void BM_ReadEveryFileOfTheLoadPanel(benchmark::State& state) {
  EditorWithSkins editor(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    openAndReadAll(editor);
    state.PauseTiming();
    editor.panel().ClosePanel();
    editor.runtime.frame(kFrameSeconds);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ReadEveryFileOfTheLoadPanel)->Arg(5)->Arg(5000)->Unit(benchmark::kMillisecond);

// A frame of the editor with the load panel open, every file read: the same however many files
// are stored.
void BM_FrameWithLoadPanelOpen(benchmark::State& state) {
  EditorWithSkins editor(static_cast<int>(state.range(0)));
  openAndReadAll(editor);
  for (auto _ : state) editor.runtime.frame(kFrameSeconds);
}
BENCHMARK(BM_FrameWithLoadPanelOpen)->Arg(5)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// An open panel's frame over `count` files, in milliseconds.
double frameWithPanelOpen(int count) {
  EditorWithSkins editor(count);
  openAndReadAll(editor);
  return millisecondsOf([&editor] { editor.runtime.frame(kFrameSeconds); }, 300);
}

// The goals above, measured one after the other; the benchmark fails when one is missed.
void BM_LoadPanelGoals(benchmark::State& state) {
  for (auto _ : state) {
    double openMs = 0;
    {
      EditorWithSkins many(5000);
      openMs = millisecondsOf([&many] { many.panel().OpenCallBack(); }, 5);
    }
    double fewMs = frameWithPanelOpen(5);
    double manyMs = frameWithPanelOpen(5000);
    state.counters["open_5000_ms"] = openMs;
    state.counters["frame_5_ms"] = fewMs;
    state.counters["frame_5000_ms"] = manyMs;
    state.counters["growth"] = manyMs / fewMs;
    if (openMs > kOpenGoalMs) state.SkipWithError("opening over 5,000 files takes over 50 ms");
    if (manyMs > fewMs * kFrameGrowthGoal)
      state.SkipWithError("a frame over 5,000 files costs over 20 % more than over 5");
  }
}
BENCHMARK(BM_LoadPanelGoals)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
