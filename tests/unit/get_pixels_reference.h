/*
 * Works out the pixels of a mesh region by brute force, to serve as the expected value in tests. A
 * fill starts from a texture position, which is searched for its first containing triangle, or
 * directly from three vertex indices. Triangles that share a vertex index are linked, the links
 * are walked from the start, and each triangle reached is rasterised in walk order. The visited
 * marks are never cleared, so every fill builds its own triangles.
 */
#pragma once

#include <algorithm>
#include <deque>
#include <optional>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/math/vector.h"

// A plain transcription of the region fill as it was first written down: every call builds the
// triangle graph of the whole mesh by comparing every pair of triangles, walks it recursively and
// rasterises the region over the triangles' bounding boxes. Slow on purpose: the fast
// Program::Editor::GetPixels must give exactly its points, in its order, with its duplicates.
namespace get_pixels_reference {

using engine::Vec2;
using engine::Vec2Int;

struct Triangle {
  int point1 = 0;
  int point2 = 0;
  int point3 = 0;
  bool isCheck = false;
  std::vector<Triangle*> connect;

  // Walks depth first and lists a triangle before its neighbours. The mark must be set before the
  // recursion, since links run both ways and the walk would otherwise never end. Recursion can go
  // as deep as the region has triangles, so keep the meshes small.
  std::vector<Triangle*> GetConnect() {
    std::vector<Triangle*> result{this};
    isCheck = true;
    for (std::size_t i = 0; i < connect.size(); ++i) {
      if (!connect[i]->isCheck) {
        std::vector<Triangle*> more = connect[i]->GetConnect();
        result.insert(result.end(), more.begin(), more.end());
      }
    }
    return result;
  }
};

// Compares the signs of three edge products, with zero counted as positive. For (0, 0), (0, 2),
// (2, 0) the point (1, 0) gives 2, 2, 0 and is inside; with the last two corners swapped it gives
// -0, -2, 0 and is outside.
inline bool IsInside(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  float ab = (a.x - b.x) * (p.y - a.y) - (a.y - b.y) * (p.x - a.x);
  float bc = (b.x - c.x) * (p.y - b.y) - (b.y - c.y) * (p.x - b.x);
  float ca = (c.x - a.x) * (p.y - c.y) - (c.y - a.y) * (p.x - c.x);
  bool s1 = ab >= 0;
  bool s2 = bc >= 0;
  bool s3 = ca >= 0;
  return s1 == s2 && s2 == s3;
}

// The triangles live in `store` for the length of one fill.
inline std::vector<Triangle*> GetConnectTriangle(int a, int b, int c, const engine::Mesh& mesh,
                                                 std::deque<Triangle>& store) {
  const std::vector<int>& list = mesh.triangles();
  std::size_t n = list.size() / 3;
  std::vector<Triangle*> t;
  for (std::size_t i = 0; i < n; ++i) {
    // A deque keeps pointers to its elements valid while it grows at the end; a vector would move
    // them.
    store.push_back({list[3 * i], list[3 * i + 1], list[3 * i + 2]});
    t.push_back(&store.back());
  }
  Triangle* start = nullptr;
  // There is no early exit, so of several equal triples the last one becomes the start, which
  // affects the order of the points.
  for (Triangle* candidate : t) {
    if (candidate->point1 == a && candidate->point2 == b && candidate->point3 == c)
      start = candidate;
  }
  // An unknown triple starts from an unlinked triangle with all indices 0, which covers at most
  // one pixel.
  if (start == nullptr) start = &store.emplace_back();
  for (std::size_t j = 0; j < n; ++j) {
    for (std::size_t k = 0; k < n; ++k) {
      if (k == j) continue;
      std::vector<Triangle*>& links = t[j]->connect;
      if (std::find(links.begin(), links.end(), t[k]) != links.end()) continue;
      int mine[3] = {t[j]->point1, t[j]->point2, t[j]->point3};
      int theirs[3] = {t[k]->point1, t[k]->point2, t[k]->point3};
      bool shares = false;
      for (int x : mine) {
        for (int y : theirs) shares = shares || x == y;
      }
      if (shares) links.push_back(t[k]);
    }
  }
  return start->GetConnect();
}

inline std::vector<Vec2Int> GetPixelsFromTriangles(const std::vector<Triangle*>& triangles,
                                                   const std::vector<Vec2>& uv, int width,
                                                   int height) {
  float w = static_cast<float>(width);
  float h = static_cast<float>(height);
  std::vector<Vec2Int> out;
  for (const Triangle* t : triangles) {
    // The checked access throws std::out_of_range for an index outside the coordinates, negative
    // ones included.
    Vec2 a{uv.at(t->point1).x * w, uv.at(t->point1).y * h};
    Vec2 b{uv.at(t->point2).x * w, uv.at(t->point2).y * h};
    Vec2 c{uv.at(t->point3).x * w, uv.at(t->point3).y * h};
    float xmin = std::min({a.x, b.x, c.x});
    float xmax = std::max({a.x, b.x, c.x});
    float ymin = std::min({a.y, b.y, c.y});
    float ymax = std::max({a.y, b.y, c.y});
    // The cast truncates toward zero: 8.3 starts at column 8, -0.5 at column 0. Columns go outside
    // and rows inside, an order the tests compare. A pixel on an edge shared by two triangles is
    // listed twice.
    for (int x = static_cast<int>(xmin); static_cast<float>(x) <= xmax; ++x) {
      for (int y = static_cast<int>(ymin); static_cast<float>(y) <= ymax; ++y) {
        if (IsInside({static_cast<float>(x), static_cast<float>(y)}, a, b, c))
          out.push_back({x, y});
      }
    }
  }
  return out;
}

inline std::vector<Vec2Int> RegionPixels(int a, int b, int c, const engine::Mesh& mesh, int width,
                                         int height) {
  // Must outlive the rasterising, because the walk returns pointers into it.
  std::deque<Triangle> store;
  return GetPixelsFromTriangles(GetConnectTriangle(a, b, c, mesh, store), mesh.uv(), width, height);
}

inline std::optional<std::vector<Vec2Int>> GetPixelsFill(
    Vec2 pos, int width, int height, const std::vector<engine::MeshPtr>& meshes) {
  Vec2 p{pos.x / static_cast<float>(width), pos.y / static_cast<float>(height)};
  // The first hit in mesh order, then triangle order, decides where meshes overlap. Null meshes
  // must be left out by the caller.
  for (const engine::MeshPtr& mesh : meshes) {
    const std::vector<int>& list = mesh->triangles();
    const std::vector<Vec2>& uv = mesh->uv();
    if (list.size() < 3) continue;
    for (std::size_t j = 0; j < list.size() / 3; ++j) {
      int a = list[3 * j];
      int b = list[3 * j + 1];
      int c = list[3 * j + 2];
      if (IsInside(p, uv[a], uv[b], uv[c])) return RegionPixels(a, b, c, *mesh, width, height);
    }
  }
  return std::nullopt;
}

}  // namespace get_pixels_reference
