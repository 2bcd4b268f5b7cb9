#pragma once

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/graphics/mesh.h"
#include "engine/math/vector.h"
#include "engine/physics/collider.h"

namespace Program::Editor {

// Turns a touch on a model into texture pixels. A region is the set of triangles linked to the
// touched one through shared vertex indices (positions play no part), so on a box whose faces have
// vertices of their own a region is one face. The pixels of a region are the integer corners that
// its triangles cover in texture space, triangle by triangle in the order of a depth-first walk
// from the touched triangle, then by x, then by y; a pixel covered by two triangles is listed
// twice.
//
// The triangle graph of a mesh is kept between calls and rebuilt when the mesh changes; it refers
// to the mesh weakly, so a mesh that nobody else holds is not kept alive. For the main thread only.
class GetPixels {
 public:
  GetPixels() = delete;

  // The pixel under a hit: (truncate(u × width), truncate(v × height)).
  static engine::Vec2Int GetPixel(const engine::RaycastHit& hit, int wightTexture,
                                  int heightTexture);

  // The pixels of the region of the hit triangle; none unless the hit collider is a mesh collider
  // with a mesh that has that triangle.
  static std::optional<std::vector<engine::Vec2Int>> GetPixelsFill(const engine::RaycastHit& hit,
                                                                   int wightTexture,
                                                                   int heightTexture);

  // The pixels of the region of the first triangle, meshes in the given order, that contains the
  // texel's lower-left corner (pos divided by the texture size) in texture space; none if no
  // triangle does. Null meshes are skipped.
  static std::optional<std::vector<engine::Vec2Int>> GetPixelsFill(
      engine::Vec2 pos, int wightTexture, int heightTexture,
      const std::vector<engine::MeshPtr>& meshes);

  // The pixels of the region that starts at the last triangle of the mesh with the vertex indices
  // (a, b, c) in this order. A triple that the mesh does not have stands for a lone triangle with
  // all three indices 0. Both fills come down to this.
  static std::vector<engine::Vec2Int> GetPixelsOfRegion(int a, int b, int c,
                                                        const engine::MeshPtr& mesh,
                                                        int wightTexture, int heightTexture);

  // The same-side test: p is inside when e ≥ 0 has the same truth value for the three edges, a NaN
  // counting as below 0. Edge points are inside a clockwise triangle (x right, y up) and outside a
  // counter-clockwise one; a triangle whose corners coincide contains every point.
  static bool IsInside(engine::Vec2 p, engine::Vec2 a, engine::Vec2 b, engine::Vec2 c);

 private:
  // One mesh triangle in the graph of its mesh.
  class Triangle {
   public:
    int point1 = 0;
    int point2 = 0;
    int point3 = 0;
    // Set by the walk that reached this triangle; cleared again when the walk's result is taken.
    bool isCheck = false;
    // The other triangles that share a vertex index with this one, in ascending mesh order.
    std::span<Triangle* const> connect;

    // The triangles reachable from this one that no walk has marked yet, this one first, in the
    // pre-order of a depth-first walk over the link lists; marks each. Iterative, so a long region
    // needs no deep stack.
    std::vector<Triangle*> GetConnect();
  };
  class Graph;

  // The graph of the mesh, reused while the mesh and its version are the same.
  static std::shared_ptr<Graph> GraphOf(const engine::MeshPtr& mesh);
  // The region of the last triangle with the indices (a, b, c); with no such triangle, a lone
  // triangle with all indices 0.
  static std::vector<Triangle*> GetConnectTriangle(int a, int b, int c, Graph& graph);
  // The integer corners that each triangle covers, in pixel units of the texture.
  static std::vector<engine::Vec2Int> GetPixelsFromTriangles(
      const std::vector<Triangle*>& triangles, std::span<const engine::Vec2> uv, int wightTexture,
      int heightTexture);
};

}  // namespace Program::Editor
