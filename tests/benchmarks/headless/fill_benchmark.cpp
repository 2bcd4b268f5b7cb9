#include <benchmark/benchmark.h>

#include "editor/get_pixels.h"
#include "scenes/box_mesh.h"
#include "tests/unit/generated_meshes.h"
#include "tests/unit/get_pixels_reference.h"

namespace {

using Program::Editor::GetPixels;

constexpr int kTexture = 64;  // the skin's

// 100 × 100 cells of two triangles over the whole texture: 20,000 triangles, one region.
const engine::MeshPtr& grid() {
  static const engine::MeshPtr mesh = generated_meshes::grid(100, 100);
  return mesh;
}

const engine::MeshPtr& head() {
  static const engine::MeshPtr mesh =
      scenes::makeBox({-4, 24, -4}, {4, 32, 4}, scenes::boxUnwrap(32, 0, 8, 8, 8), {64, 64});
  return mesh;
}

// A touch in the middle of the mesh's triangle list.
std::array<int, 3> middleTriangle(const engine::Mesh& mesh) {
  std::size_t t = 3 * static_cast<std::size_t>(mesh.triangleCount() / 2);
  return {mesh.triangles()[t], mesh.triangles()[t + 1], mesh.triangles()[t + 2]};
}

// Every frame of a held finger after the first: the mesh's graph is kept.
void FillKeptGraph(benchmark::State& state, const engine::MeshPtr& mesh) {
  auto [a, b, c] = middleTriangle(*mesh);
  for (auto _ : state) {
    benchmark::DoNotOptimize(GetPixels::GetPixelsOfRegion(a, b, c, mesh, kTexture, kTexture));
  }
  state.counters["triangles"] = mesh->triangleCount();
  state.counters["points"] =
      static_cast<double>(GetPixels::GetPixelsOfRegion(a, b, c, mesh, kTexture, kTexture).size());
}

// The first fill after the mesh changed: the graph is built again.
void FillNewGraph(benchmark::State& state, const engine::MeshPtr& source) {
  auto mesh = std::make_shared<engine::Mesh>(*source);
  auto [a, b, c] = middleTriangle(*mesh);
  for (auto _ : state) {
    state.PauseTiming();
    mesh->set(source->vertices(), source->uv(), source->triangles());
    state.ResumeTiming();
    benchmark::DoNotOptimize(GetPixels::GetPixelsOfRegion(a, b, c, mesh, kTexture, kTexture));
  }
}

// The plain pairwise transcription that the fast fill is checked against.
void FillReference(benchmark::State& state, const engine::MeshPtr& mesh) {
  auto [a, b, c] = middleTriangle(*mesh);
  for (auto _ : state) {
    benchmark::DoNotOptimize(
        get_pixels_reference::RegionPixels(a, b, c, *mesh, kTexture, kTexture));
  }
}

BENCHMARK_CAPTURE(FillKeptGraph, grid_20000_triangles, grid())->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FillNewGraph, grid_20000_triangles, grid())->Unit(benchmark::kMillisecond);
// Quadratic: seconds for one fill.
BENCHMARK_CAPTURE(FillReference, grid_20000_triangles, grid())
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(FillKeptGraph, skin_head, head())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FillNewGraph, skin_head, head())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(FillReference, skin_head, head())->Unit(benchmark::kMicrosecond);

}  // namespace
