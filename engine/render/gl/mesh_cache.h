#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <unordered_map>

#include "engine/graphics/mesh.h"
#include "engine/render/gl/gl.h"

namespace engine::gl {

// The GPU buffers of meshes: built when a mesh is first drawn and again when its version changes;
// the buffers of a mesh that nobody refers to any more are freed by releaseUnused().
class MeshCache {
 public:
  // Binds the vertex array of the mesh (attribute 0 the position, 1 the texture coordinate, 2 a
  // normal made from the triangles) and returns the number of indices to draw.
  GLsizei bind(const MeshPtr& mesh);
  void releaseUnused();
  std::size_t residentCount() const { return entries_.size(); }

 private:
  struct Entry {
    std::weak_ptr<const Mesh> source;
    VertexArrayName vertexArray;
    BufferName vertices;
    BufferName indices;
    std::optional<std::uint64_t> version;  // of the mesh the buffers hold, none before the first
    GLsizei indexCount = 0;
  };
  Entry& entryFor(const MeshPtr& mesh);

  // By address; an entry whose mesh has died is stale even if a new mesh took its address.
  std::unordered_map<const Mesh*, Entry> entries_;
};

}  // namespace engine::gl
