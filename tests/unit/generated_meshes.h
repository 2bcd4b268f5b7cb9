#pragma once

#include <memory>
#include <random>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/math/vector.h"

// Meshes made up for the region fill's tests and benchmarks. Positions play no part in a fill, so
// every vertex sits at its texture coordinate.
namespace generated_meshes {

using engine::MeshPtr;
using engine::Vec2;
using engine::Vec3;

inline MeshPtr meshOf(std::vector<Vec2> uv, std::vector<int> triangles) {
  std::vector<Vec3> positions;
  for (Vec2 p : uv) positions.push_back({p.x, p.y, 0});
  return std::make_shared<engine::Mesh>(std::move(positions), std::move(uv), std::move(triangles));
}

// cols × rows cells over the texture rectangle from `from` to `to`, two triangles a cell. With
// shared vertices the grid is one region; without, every cell is a region of its own. Cells
// alternate their diagonal and their winding, so both windings and both diagonals occur.
inline MeshPtr grid(int cols, int rows, Vec2 from = {0, 0}, Vec2 to = {1, 1}, bool shared = true) {
  std::vector<Vec2> uv;
  std::vector<int> triangles;
  auto corner = [&](int i, int j) {
    return Vec2{from.x + (to.x - from.x) * static_cast<float>(i) / static_cast<float>(cols),
                from.y + (to.y - from.y) * static_cast<float>(j) / static_cast<float>(rows)};
  };
  if (shared) {
    for (int j = 0; j <= rows; ++j) {
      for (int i = 0; i <= cols; ++i) uv.push_back(corner(i, j));
    }
  }
  for (int j = 0; j < rows; ++j) {
    for (int i = 0; i < cols; ++i) {
      int bl, br, tr, tl;
      if (shared) {
        bl = j * (cols + 1) + i;
        br = bl + 1;
        tl = bl + cols + 1;
        tr = tl + 1;
      } else {
        bl = static_cast<int>(uv.size());
        br = bl + 1;
        tr = bl + 2;
        tl = bl + 3;
        uv.insert(uv.end(),
                  {corner(i, j), corner(i + 1, j), corner(i + 1, j + 1), corner(i, j + 1)});
      }
      bool clockwise = (i + j) % 2 == 0;
      if ((i + 2 * j) % 3 == 0) {
        triangles.insert(triangles.end(), clockwise
                                              ? std::initializer_list<int>{tl, tr, br, tl, br, bl}
                                              : std::initializer_list<int>{tl, br, tr, tl, bl, br});
      } else {
        triangles.insert(triangles.end(), clockwise
                                              ? std::initializer_list<int>{bl, tl, tr, bl, tr, br}
                                              : std::initializer_list<int>{bl, tr, tl, bl, br, tr});
      }
    }
  }
  return meshOf(std::move(uv), std::move(triangles));
}

// n triangles along a zig-zag, each sharing two vertices with the one before: one long region.
inline MeshPtr strip(int n, Vec2 from = {0.05f, 0.1f}, Vec2 to = {0.95f, 0.9f}) {
  std::vector<Vec2> uv;
  int columns = n / 2 + 1;
  for (int i = 0; i < columns; ++i) {
    float x = from.x + (to.x - from.x) * static_cast<float>(i) / static_cast<float>(columns);
    uv.push_back({x, from.y});
    uv.push_back({x, to.y});
  }
  std::vector<int> triangles;
  for (int k = 0; k < n; ++k) triangles.insert(triangles.end(), {k, k + 1, k + 2});
  uv.resize(static_cast<std::size_t>(n) + 2, to);
  return meshOf(std::move(uv), std::move(triangles));
}

// Small triangles over a pool of vertices, so that regions of every size form; among them
// degenerate triangles (an index repeated, or corners that coincide) and repeated index triples.
inline MeshPtr scattered(std::uint32_t seed, int vertexCount, int triangleCount) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<float> place(-0.05f, 1.05f);
  std::uniform_real_distribution<float> jitter(-0.06f, 0.06f);
  std::uniform_int_distribution<int> vertex(0, vertexCount - 1);
  std::uniform_int_distribution<int> kind(0, 9);
  // Vertices come in neighbourhoods so that a triangle of nearby indices stays small.
  std::vector<Vec2> uv;
  Vec2 centre{place(random), place(random)};
  for (int v = 0; v < vertexCount; ++v) {
    if (v % 6 == 0) centre = {place(random), place(random)};
    uv.push_back(v % 11 == 10 ? uv.back()
                              : Vec2{centre.x + jitter(random), centre.y + jitter(random)});
  }
  std::vector<int> triangles;
  for (int t = 0; t < triangleCount; ++t) {
    int a = vertex(random);
    std::uniform_int_distribution<int> near(std::max(0, a - 5), std::min(vertexCount - 1, a + 5));
    int b = near(random);
    int c = near(random);
    switch (kind(random)) {
      case 0:
        b = a;  // an index repeated
        break;
      case 1:
        b = c = a;
        break;
      case 2:
        if (t > 0) {  // the triple of an earlier triangle again
          std::uniform_int_distribution<int> earlier(0, t - 1);
          int e = earlier(random);
          a = triangles[3 * e];
          b = triangles[3 * e + 1];
          c = triangles[3 * e + 2];
        }
        break;
      default:
        break;
    }
    triangles.insert(triangles.end(), {a, b, c});
  }
  return meshOf(std::move(uv), std::move(triangles));
}

}  // namespace generated_meshes
