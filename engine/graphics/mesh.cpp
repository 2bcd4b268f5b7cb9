/*
 * Construction and later edits both go through set(), which checks all three lists before it
 * stores any, so a failed check leaves the old mesh and its version untouched.
 */
#include "engine/graphics/mesh.h"

#include <stdexcept>

namespace engine {

Mesh::Mesh(std::vector<Vec3> vertices, std::vector<Vec2> uv, std::vector<int> triangles) {
  set(std::move(vertices), std::move(uv), std::move(triangles));
}

void Mesh::set(std::vector<Vec3> vertices, std::vector<Vec2> uv, std::vector<int> triangles) {
  if (uv.size() != vertices.size()) throw std::invalid_argument("one texture coordinate a vertex");
  if (triangles.size() % 3 != 0) throw std::invalid_argument("three indices a triangle");
  for (int index : triangles) {
    if (index < 0 || static_cast<std::size_t>(index) >= vertices.size()) {
      throw std::invalid_argument("triangle index out of range");
    }
  }
  vertices_ = std::move(vertices);
  uv_ = std::move(uv);
  triangles_ = std::move(triangles);
  // Counted across all meshes: a mesh assigned over another never takes a version it had.
  static std::uint64_t lastVersion = 0;
  // Starts at 1, so 0 is left to meshes that were never set.
  version_ = ++lastVersion;
}

}  // namespace engine
