#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "app/scene_probe.h"
#include "engine/storage/storage.h"
#include "palettes/menu_paltira.h"
#include "palettes/palitra_file.h"
#include "tests/benchmarks/headless/headless_editor.h"

namespace {

constexpr float kFrameSeconds = HeadlessEditor::kFrameSeconds;

// The editor over a palette library of `count` saved palettes.
class EditorWithPalettes : public HeadlessEditor {
 public:
  explicit EditorWithPalettes(int count)
      : HeadlessEditor("blockpaint-bench-palettes-" + std::to_string(count), [count] {
          std::filesystem::path directory = engine::storage::directories().persistentData /
                                            Program::UI::MenuPaltira::nameDirectory;
          std::filesystem::create_directories(directory);
          const Palitra palitra{{1, 0, 0.5f}, {0, 1, 0.25f}, {0, 0, 1}, {1, 1, 1}};
          for (int i = 0; i < count; ++i) {
            engine::storage::writeFileReplacing(directory / (std::to_string(i + 3) + ".pl"),
                                                PalitraFile::Write(palitra));
          }
        }) {}
  Program::UI::MenuPaltira& library() { return *Program::UI::MenuPaltira::Singleton(); }
};

// Opening the library: the directory is listed, and the palettes in view are read.
void BM_OpenPaletteLibrary(benchmark::State& state) {
  EditorWithPalettes editor(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    editor.library().OpenCallBack();
    benchmark::DoNotOptimize(editor.library().ListedCount());
  }
}
BENCHMARK(BM_OpenPaletteLibrary)->Arg(5)->Arg(5000)->Unit(benchmark::kMillisecond);

// The frames after opening the library that read every saved palette once, a few a frame.
void BM_ReadEveryPaletteOfTheLibrary(benchmark::State& state) {
  EditorWithPalettes editor(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    editor.library().OpenPanel();
    while (!editor.library().AllRead()) editor.runtime.frame(kFrameSeconds);
    state.PauseTiming();
    editor.library().ClosePanel();
    editor.runtime.frame(kFrameSeconds);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ReadEveryPaletteOfTheLibrary)->Arg(5)->Arg(5000)->Unit(benchmark::kMillisecond);

// A frame of the editor with the library open, every palette read: the same however many
// palettes are saved.
void BM_FrameWithPaletteLibraryOpen(benchmark::State& state) {
  EditorWithPalettes editor(static_cast<int>(state.range(0)));
  editor.library().OpenPanel();
  editor.runtime.frame(kFrameSeconds);
  while (!editor.library().AllRead()) editor.runtime.frame(kFrameSeconds);
  for (auto _ : state) editor.runtime.frame(kFrameSeconds);
}
BENCHMARK(BM_FrameWithPaletteLibraryOpen)->Arg(5)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
