/*
 * Uploads meshes as interleaved vertices and 32-bit indices, and keeps the buffers for later
 * draws. bind() gets an entry from entryFor(), binds its vertex array and calls fill() only when
 * the version uploaded differs from the mesh's own. entryFor() sets up the attribute layout
 * without any data, so a new entry is always filled by the bind() that asked for it.
 */
#include "engine/render/gl/mesh_cache.h"

#include <cstdint>
#include <vector>

namespace engine::gl {

namespace {

// Position, texture coordinate and normal, eight floats a vertex.
constexpr GLsizei kFloatsPerVertex = 8;

// Each vertex's normal: the sum of its triangles' normals (right-handed from their winding, each
// weighted by its area), made unit. A vertex of one flat face gets that face's normal.
std::vector<Vec3> vertexNormals(const Mesh& mesh) {
  std::vector<Vec3> normals(mesh.vertices().size());
  const auto& v = mesh.vertices();
  const auto& t = mesh.triangles();
  // Stopping when fewer than three indices remain leaves out an incomplete last triangle.
  for (std::size_t i = 0; i + 2 < t.size(); i += 3) {
    // The cross product is twice the triangle's area long, which gives the weighting without
    // further work: corners (0,0,0), (1,0,0) and (0,1,0) add (0,0,1) to each of the three.
    Vec3 n = cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
    for (std::size_t k = 0; k < 3; ++k) normals[t[i + k]] += n;
  }
  for (Vec3& n : normals) n = n.normalized();
  return normals;
}

void fill(const Mesh& mesh, const BufferName& vertices, const BufferName& indices) {
  std::vector<Vec3> normals = vertexNormals(mesh);
  std::vector<float> interleaved;
  interleaved.reserve(mesh.vertices().size() * kFloatsPerVertex);
  for (std::size_t i = 0; i < mesh.vertices().size(); ++i) {
    Vec3 p = mesh.vertices()[i];
    Vec2 uv = mesh.uv()[i];
    Vec3 n = normals[i];
    interleaved.insert(interleaved.end(), {p.x, p.y, p.z, uv.x, uv.y, n.x, n.y, n.z});
  }
  // The copy fixes the element type at 32 bits, to match the GL_UNSIGNED_INT that the draw call
  // names.
  std::vector<std::uint32_t> triangles(mesh.triangles().begin(), mesh.triangles().end());
  glBindBuffer(GL_ARRAY_BUFFER, vertices.get());
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(interleaved.size() * sizeof(float)),
               interleaved.data(), GL_STATIC_DRAW);
  // The index buffer binding belongs to the bound vertex array, so the mesh's own must be bound
  // before this runs; otherwise another mesh's array would take these indices.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.get());
  glBufferData(GL_ELEMENT_ARRAY_BUFFER,
               static_cast<GLsizeiptr>(triangles.size() * sizeof(std::uint32_t)), triangles.data(),
               GL_STATIC_DRAW);
}

}  // namespace

MeshCache::Entry& MeshCache::entryFor(const MeshPtr& mesh) {
  auto found = entries_.find(mesh.get());
  // A live entry is reused as it stands; an expired one falls through and is replaced below.
  if (found != entries_.end() && !found->second.source.expired()) return found->second;

  Entry fresh;
  fresh.source = mesh;
  fresh.vertexArray = VertexArrayName::create();
  fresh.vertices = BufferName::create();
  fresh.indices = BufferName::create();
  glBindVertexArray(fresh.vertexArray.get());
  glBindBuffer(GL_ARRAY_BUFFER, fresh.vertices.get());
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, fresh.indices.get());
  // Eight floats make a stride of 32 bytes, with the position at byte 0, the texture coordinate at
  // 12 and the normal at 20. Each pointer call records the buffer bound to GL_ARRAY_BUFFER at that
  // moment, so the vertex buffer has to be bound first.
  constexpr GLsizei stride = kFloatsPerVertex * sizeof(float);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(3 * sizeof(float)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 3, GL_FLOAT, GL_FALSE, stride,
                        reinterpret_cast<const void*>(5 * sizeof(float)));
  // Assigning over a stale entry deletes its GL objects, and the new one has no version yet.
  return entries_.insert_or_assign(mesh.get(), std::move(fresh)).first->second;
}

GLsizei MeshCache::bind(const MeshPtr& mesh) {
  Entry& entry = entryFor(mesh);
  glBindVertexArray(entry.vertexArray.get());
  // An empty version compares unequal to every number, so this also catches the first use.
  if (entry.version != mesh->version()) {
    fill(*mesh, entry.vertices, entry.indices);
    entry.version = mesh->version();
    entry.indexCount = static_cast<GLsizei>(mesh->triangles().size());
  }
  return entry.indexCount;
}

void MeshCache::releaseUnused() {
  std::erase_if(entries_, [](const auto& entry) { return entry.second.source.expired(); });
}

}  // namespace engine::gl
