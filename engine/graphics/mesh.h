#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/vector.h"

namespace engine {

// A triangle list: three vertex indices a triangle, each vertex with a position and a texture
// coordinate. The version changes with every edit, and no two meshes share one, so users of derived
// data (a renderer's buffers, a fill's region graph) know when to rebuild.
class Mesh {
 public:
  Mesh() = default;
  Mesh(std::vector<Vec3> vertices, std::vector<Vec2> uv, std::vector<int> triangles);

  const std::vector<Vec3>& vertices() const { return vertices_; }
  const std::vector<Vec2>& uv() const { return uv_; }
  const std::vector<int>& triangles() const { return triangles_; }
  int triangleCount() const { return static_cast<int>(triangles_.size() / 3); }

  // Throws std::invalid_argument unless the lists agree (one texture coordinate per vertex, whole
  // triangles, indices in range).
  void set(std::vector<Vec3> vertices, std::vector<Vec2> uv, std::vector<int> triangles);
  std::uint64_t version() const { return version_; }

 private:
  std::vector<Vec3> vertices_;
  std::vector<Vec2> uv_;
  std::vector<int> triangles_;
  std::uint64_t version_ = 0;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
