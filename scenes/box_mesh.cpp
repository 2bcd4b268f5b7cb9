/*
 * Turns boxes and flat squares into textured meshes. makeBox and makeFlatSquare hand their corners
 * and texel rectangles to a MeshBuilder, which appends four vertices, four texture coordinates and
 * six indices per face and then gives the lists to one mesh. A box's faces go in by the order of
 * Face's values, and faceFromName, faceName and facePoint all count on that order.
 */
#include "scenes/box_mesh.h"

#include <vector>

namespace scenes {

namespace {

constexpr float kEdgeInset = 1.0f / 1024.0f;  // of a texel

struct FaceCorners {
  engine::Vec3 topLeft, topRight, bottomRight, bottomLeft;
};

class MeshBuilder {
 public:
  explicit MeshBuilder(engine::Vec2Int textureSize) : size_(textureSize) {}

  // The rectangle counts its rows from the texture's top while v grows upward, so y is subtracted
  // from the height. On a 64 × 64 texture the rectangle {8, 0, 8, 8} gives left 8/64 = 0.125 and
  // bottom 56/64 = 0.875; right and top end just under 16/64 and 64/64, since a point exactly on
  // those edges would already belong to the next texel.
  void addFace(const FaceCorners& c, const PixelRect& r) {
    float w = static_cast<float>(size_.x);
    float h = static_cast<float>(size_.y);
    float left = static_cast<float>(r.x) / w;
    float right = (static_cast<float>(r.x + r.width) - kEdgeInset) / w;
    float top = (h - static_cast<float>(r.y) - kEdgeInset) / h;
    float bottom = (h - static_cast<float>(r.y + r.height)) / h;
    // Taken before the insert, so that the indices point at this face's own four vertices.
    int first = static_cast<int>(vertices_.size());
    vertices_.insert(vertices_.end(), {c.topLeft, c.topRight, c.bottomRight, c.bottomLeft});
    uv_.insert(uv_.end(), {{left, top}, {right, top}, {right, bottom}, {left, bottom}});
    triangles_.insert(triangles_.end(), {first, first + 1, first + 2, first, first + 2, first + 3});
  }

  // Moves the lists out, so a builder makes one mesh and is then spent.
  engine::MeshPtr build() {
    return std::make_shared<engine::Mesh>(std::move(vertices_), std::move(uv_),
                                          std::move(triangles_));
  }

 private:
  engine::Vec2Int size_;
  std::vector<engine::Vec3> vertices_;
  std::vector<engine::Vec2> uv_;
  std::vector<int> triangles_;
};

}  // namespace

namespace {
constexpr std::array<std::string_view, kFaceCount> kFaceNames{"top",   "bottom", "right",
                                                              "front", "left",   "back"};
}  // namespace

std::optional<Face> faceFromName(std::string_view name) {
  for (int i = 0; i < kFaceCount; ++i) {
    if (kFaceNames[static_cast<std::size_t>(i)] == name) return static_cast<Face>(i);
  }
  return std::nullopt;
}

std::string_view faceName(Face face) { return kFaceNames[static_cast<std::size_t>(face)]; }

engine::MeshPtr makeBox(engine::Vec3 a, engine::Vec3 b,
                        const std::array<PixelRect, kFaceCount>& rects,
                        engine::Vec2Int textureSize) {
  MeshBuilder builder(textureSize);
  // Corners as the pictures lie on the faces (see the unwrap above).
  builder.addFace({{a.x, b.y, a.z}, {b.x, b.y, a.z}, {b.x, b.y, b.z}, {a.x, b.y, b.z}}, rects[0]);
  builder.addFace({{a.x, a.y, a.z}, {b.x, a.y, a.z}, {b.x, a.y, b.z}, {a.x, a.y, b.z}}, rects[1]);
  builder.addFace({{a.x, b.y, a.z}, {a.x, b.y, b.z}, {a.x, a.y, b.z}, {a.x, a.y, a.z}}, rects[2]);
  builder.addFace({{a.x, b.y, b.z}, {b.x, b.y, b.z}, {b.x, a.y, b.z}, {a.x, a.y, b.z}}, rects[3]);
  builder.addFace({{b.x, b.y, b.z}, {b.x, b.y, a.z}, {b.x, a.y, a.z}, {b.x, a.y, b.z}}, rects[4]);
  builder.addFace({{b.x, b.y, a.z}, {a.x, b.y, a.z}, {a.x, a.y, a.z}, {b.x, a.y, a.z}}, rects[5]);
  return builder.build();
}

engine::MeshPtr makeFlatSquare(engine::Vec3 a, engine::Vec3 b, engine::Vec2Int textureSize) {
  MeshBuilder builder(textureSize);
  float y = a.y;
  builder.addFace({{a.x, y, a.z}, {b.x, y, a.z}, {b.x, y, b.z}, {a.x, y, b.z}},
                  {0, 0, textureSize.x, textureSize.y});
  return builder.build();
}

std::optional<engine::Vec3> facePoint(const engine::Mesh& mesh, Face face, float s, float t) {
  // Vertices lie four to a face, in the order makeBox added them. Three corners are enough because
  // the faces are rectangles; s and t are not clamped.
  std::size_t first = static_cast<std::size_t>(face) * 4;
  const auto& v = mesh.vertices();
  if (first + 4 > v.size()) return std::nullopt;
  engine::Vec3 topLeft = v[first];
  engine::Vec3 topRight = v[first + 1];
  engine::Vec3 bottomLeft = v[first + 3];
  return topLeft + (topRight - topLeft) * s + (bottomLeft - topLeft) * t;
}

}  // namespace scenes
