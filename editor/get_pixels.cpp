#include "editor/get_pixels.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace Program::Editor {

namespace {

// Beyond this a float no longer holds every integer, and the raster's loop counters would not
// stay exact; texture coordinates that reach it are broken mesh data.
constexpr float kPixelLimit = 16777216.0f;  // 2^24

engine::Vec2 InPixels(engine::Vec2 uv, float width, float height) {
  return {uv.x * width, uv.y * height};
}

}  // namespace

// The triangles of one mesh with their links. Linking goes through the triangles of each vertex
// index, so its cost grows with the number of triangles times their valence, not with its square.
class GetPixels::Graph {
 public:
  explicit Graph(const engine::Mesh& mesh);
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  // The last triangle with the indices (a, b, c) in this order, or null.
  Triangle* Find(int a, int b, int c);
  // Stands for a triple that the mesh does not have.
  Triangle& Lone() { return lone_; }

 private:
  // Calls f once for each distinct vertex index of the triangle.
  template <class F>
  static void ForEachIndex(const Triangle& t, F&& f) {
    f(t.point1);
    if (t.point2 != t.point1) f(t.point2);
    if (t.point3 != t.point1 && t.point3 != t.point2) f(t.point3);
  }
  std::span<const int> TrianglesOf(int vertex) const {
    return std::span(trianglesOfVertex_)
        .subspan(static_cast<std::size_t>(firstOfVertex_[vertex]),
                 static_cast<std::size_t>(firstOfVertex_[vertex + 1] - firstOfVertex_[vertex]));
  }

  std::vector<Triangle> triangles_;
  // The triangles of each vertex index, ascending, one list after another (see TrianglesOf).
  std::vector<int> firstOfVertex_;
  std::vector<int> trianglesOfVertex_;
  // Every triangle's link list, one after another; each Triangle::connect is a piece of it.
  std::vector<Triangle*> links_;
  Triangle lone_;
};

GetPixels::Graph::Graph(const engine::Mesh& mesh) {
  const std::vector<int>& list = mesh.triangles();
  triangles_.resize(list.size() / 3);
  for (std::size_t i = 0; i < triangles_.size(); ++i) {
    triangles_[i].point1 = list[3 * i];
    triangles_[i].point2 = list[3 * i + 1];
    triangles_[i].point3 = list[3 * i + 2];
  }

  // The mesh keeps its indices within its vertices.
  firstOfVertex_.assign(mesh.vertices().size() + 1, 0);
  for (const Triangle& t : triangles_) ForEachIndex(t, [&](int v) { ++firstOfVertex_[v + 1]; });
  std::partial_sum(firstOfVertex_.begin(), firstOfVertex_.end(), firstOfVertex_.begin());
  trianglesOfVertex_.resize(static_cast<std::size_t>(firstOfVertex_.back()));
  std::vector<int> next(firstOfVertex_.begin(), firstOfVertex_.end() - 1);
  for (std::size_t i = 0; i < triangles_.size(); ++i) {
    ForEachIndex(triangles_[i],
                 [&](int v) { trianglesOfVertex_[next[v]++] = static_cast<int>(i); });
  }

  // Links are handed out in ascending order of the linked triangle, so every list comes out
  // ascending, and a triangle that shares two indices with another meets it twice in a row. Each
  // list gets room for its vertices' lists together, more than it needs.
  std::vector<std::size_t> firstLink(triangles_.size() + 1, 0);
  for (std::size_t j = 0; j < triangles_.size(); ++j) {
    std::size_t room = 0;
    ForEachIndex(triangles_[j], [&](int v) { room += TrianglesOf(v).size(); });
    firstLink[j + 1] = firstLink[j] + room;
  }
  links_.assign(firstLink.back(), nullptr);
  std::vector<std::size_t> endLink(firstLink.begin(), firstLink.end() - 1);
  for (std::size_t k = 0; k < triangles_.size(); ++k) {
    Triangle* linked = &triangles_[k];
    ForEachIndex(*linked, [&](int v) {
      for (int shared : TrianglesOf(v)) {
        auto j = static_cast<std::size_t>(shared);
        if (j == k) continue;
        std::size_t& end = endLink[j];
        if (end > firstLink[j] && links_[end - 1] == linked) continue;
        links_[end++] = linked;
      }
    });
  }
  for (std::size_t j = 0; j < triangles_.size(); ++j) {
    triangles_[j].connect = std::span(links_).subspan(firstLink[j], endLink[j] - firstLink[j]);
  }
}

GetPixels::Triangle* GetPixels::Graph::Find(int a, int b, int c) {
  if (a < 0 || static_cast<std::size_t>(a) + 1 >= firstOfVertex_.size()) return nullptr;
  std::span<const int> candidates = TrianglesOf(a);
  for (auto it = candidates.rbegin(); it != candidates.rend(); ++it) {
    Triangle& t = triangles_[static_cast<std::size_t>(*it)];
    if (t.point1 == a && t.point2 == b && t.point3 == c) return &t;
  }
  return nullptr;
}

std::vector<GetPixels::Triangle*> GetPixels::Triangle::GetConnect() {
  struct Step {
    Triangle* triangle;
    std::size_t next;  // the next link of the triangle to look at
  };
  std::vector<Triangle*> result;
  // Kept from walk to walk: a held finger walks the same region every frame, and growing a fresh
  // stack as deep as a large region costs more than the walk itself. Main thread only.
  static std::vector<Step> path;
  path.clear();
  auto reach = [&](Triangle* t) {
    result.push_back(t);
    t->isCheck = true;
    path.push_back({t, 0});
  };
  try {
    reach(this);
    while (!path.empty()) {
      Step& step = path.back();
      std::span<Triangle* const> links = step.triangle->connect;
      while (step.next < links.size() && links[step.next]->isCheck) ++step.next;
      if (step.next == links.size()) {
        path.pop_back();
      } else {
        reach(links[step.next++]);
      }
    }
  } catch (...) {
    // Out of memory: leave the graph unmarked for the next walk.
    for (Triangle* t : result) t->isCheck = false;
    throw;
  }
  return result;
}

std::shared_ptr<GetPixels::Graph> GetPixels::GraphOf(const engine::MeshPtr& mesh) {
  struct Entry {
    std::weak_ptr<const engine::Mesh> mesh;
    std::uint64_t version;
    std::shared_ptr<Graph> graph;
  };
  static std::vector<Entry> cache;
  std::erase_if(cache, [](const Entry& e) { return e.mesh.expired(); });
  auto entry = std::find_if(cache.begin(), cache.end(), [&](const Entry& e) {
    return !e.mesh.owner_before(mesh) && !mesh.owner_before(e.mesh);
  });
  if (entry != cache.end() && entry->version == mesh->version()) return entry->graph;
  auto graph = std::make_shared<Graph>(*mesh);
  if (entry != cache.end()) {
    entry->version = mesh->version();
    entry->graph = graph;
  } else {
    cache.push_back({mesh, mesh->version(), graph});
  }
  return graph;
}

std::vector<GetPixels::Triangle*> GetPixels::GetConnectTriangle(int a, int b, int c, Graph& graph) {
  Triangle* start = graph.Find(a, b, c);
  if (start == nullptr) return {&graph.Lone()};
  std::vector<Triangle*> region = start->GetConnect();
  for (Triangle* t : region) t->isCheck = false;  // the graph serves the next fill too
  return region;
}

std::vector<engine::Vec2Int> GetPixels::GetPixelsFromTriangles(
    const std::vector<Triangle*>& triangles, std::span<const engine::Vec2> uv, int wightTexture,
    int heightTexture) {
  float width = static_cast<float>(wightTexture);
  float height = static_cast<float>(heightTexture);
  std::vector<engine::Vec2Int> out;
  for (const Triangle* t : triangles) {
    // Only the lone stand-in triangle of a mesh without vertices has corners without coordinates.
    if (static_cast<std::size_t>(std::max({t->point1, t->point2, t->point3})) >= uv.size())
      continue;
    engine::Vec2 a = InPixels(uv[static_cast<std::size_t>(t->point1)], width, height);
    engine::Vec2 b = InPixels(uv[static_cast<std::size_t>(t->point2)], width, height);
    engine::Vec2 c = InPixels(uv[static_cast<std::size_t>(t->point3)], width, height);
    float xmin = std::min({a.x, b.x, c.x});
    float xmax = std::max({a.x, b.x, c.x});
    float ymin = std::min({a.y, b.y, c.y});
    float ymax = std::max({a.y, b.y, c.y});
    // Written so that a NaN fails it too.
    if (!(xmin >= -kPixelLimit && xmax <= kPixelLimit && ymin >= -kPixelLimit &&
          ymax <= kPixelLimit)) {
      throw std::out_of_range(
          "a triangle of the fill region has texture coordinates that are not finite "
          "or lie beyond 2^24 pixels; check the mesh's texture coordinates");
    }
    // The test point is the pixel's integer corner.
    for (int x = static_cast<int>(xmin); static_cast<float>(x) <= xmax; ++x) {
      for (int y = static_cast<int>(ymin); static_cast<float>(y) <= ymax; ++y) {
        if (IsInside({static_cast<float>(x), static_cast<float>(y)}, a, b, c))
          out.push_back({x, y});
      }
    }
  }
  return out;
}

bool GetPixels::IsInside(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c) {
  float ab = (a.x - b.x) * (p.y - a.y) - (a.y - b.y) * (p.x - a.x);
  float bc = (b.x - c.x) * (p.y - b.y) - (b.y - c.y) * (p.x - b.x);
  float ca = (c.x - a.x) * (p.y - c.y) - (c.y - a.y) * (p.x - c.x);
  // A NaN compares false, so it counts as below 0.
  bool abSide = ab >= 0;
  bool bcSide = bc >= 0;
  bool caSide = ca >= 0;
  return abSide == bcSide && bcSide == caSide;
}

engine::Vec2Int GetPixels::GetPixel(const engine::RaycastHit& hit, int wightTexture,
                                    int heightTexture) {
  return {static_cast<int>(hit.textureCoord.x * static_cast<float>(wightTexture)),
          static_cast<int>(hit.textureCoord.y * static_cast<float>(heightTexture))};
}

std::vector<engine::Vec2Int> GetPixels::GetPixelsOfRegion(int a, int b, int c,
                                                          const engine::MeshPtr& mesh,
                                                          int wightTexture, int heightTexture) {
  if (!mesh) return {};
  std::shared_ptr<Graph> graph = GraphOf(mesh);
  return GetPixelsFromTriangles(GetConnectTriangle(a, b, c, *graph), mesh->uv(), wightTexture,
                                heightTexture);
}

std::optional<std::vector<engine::Vec2Int>> GetPixels::GetPixelsFill(const engine::RaycastHit& hit,
                                                                     int wightTexture,
                                                                     int heightTexture) {
  auto* collider = dynamic_cast<engine::MeshCollider*>(hit.collider);
  if (collider == nullptr || !collider->sharedMesh) return std::nullopt;
  engine::MeshPtr mesh = collider->sharedMesh;
  // A hit index from before the collider's mesh was replaced names no triangle of it.
  if (hit.triangleIndex < 0 || hit.triangleIndex >= mesh->triangleCount()) return std::nullopt;
  const std::vector<int>& list = mesh->triangles();
  std::size_t first = 3 * static_cast<std::size_t>(hit.triangleIndex);
  return GetPixelsOfRegion(list[first], list[first + 1], list[first + 2], mesh, wightTexture,
                           heightTexture);
}

std::optional<std::vector<engine::Vec2Int>> GetPixels::GetPixelsFill(
    engine::Vec2 pos, int wightTexture, int heightTexture,
    const std::vector<engine::MeshPtr>& meshes) {
  // The texel's lower-left corner in texture space.
  engine::Vec2 p{pos.x / static_cast<float>(wightTexture),
                 pos.y / static_cast<float>(heightTexture)};
  for (const engine::MeshPtr& mesh : meshes) {
    if (!mesh) continue;
    const std::vector<int>& list = mesh->triangles();
    const std::vector<engine::Vec2>& uv = mesh->uv();
    for (std::size_t j = 0; j + 2 < list.size(); j += 3) {
      int a = list[j];
      int b = list[j + 1];
      int c = list[j + 2];
      if (IsInside(p, uv[static_cast<std::size_t>(a)], uv[static_cast<std::size_t>(b)],
                   uv[static_cast<std::size_t>(c)])) {
        return GetPixelsOfRegion(a, b, c, mesh, wightTexture, heightTexture);
      }
    }
  }
  return std::nullopt;
}

}  // namespace Program::Editor
