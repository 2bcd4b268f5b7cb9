#include <array>
#include <string>

#include "editor/get_pixels.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "tests/behaviour/editor_fixture.h"
#include "tests/behaviour/skin_layout_table.h"

namespace {

using scenes::Face;

// Casts a ray from outside a face straight at its point (s, t), against that part alone, and
// gives the texel the hit names.
engine::Vec2Int texelHit(engine::GameObject& part, Face face, float s, float t, int textureSize) {
  const engine::Mesh& mesh = *part.getComponent<engine::MeshFilter>()->mesh;
  engine::Vec3 local = *scenes::facePoint(mesh, face, s, t);
  engine::Transform& tr = part.transform();
  engine::Vec3 target = tr.transformPoint(local);
  engine::Vec3 outward = (tr.transformPoint(local + outwardNormal(face)) - target).normalized();
  engine::Ray ray{target + outward * 50.0f, -outward};
  auto hit = part.getComponent<engine::MeshCollider>()->raycast(ray, engine::kInfinity);
  if (!hit) return {-1, -1};
  return Program::Editor::GetPixels::GetPixel(*hit, textureSize, textureSize);
}

// Points near the corners and the middle of a picture: a turned or mirrored face shows at corners.
constexpr std::array<std::pair<float, float>, 5> kPoints{
    {{0.05f, 0.05f}, {0.95f, 0.05f}, {0.4f, 0.4f}, {0.05f, 0.95f}, {0.95f, 0.95f}}};

TEST_F(EditorTest, EverySkinFaceShowsItsRectangleOfTheFile) {
  for (const SkinPartLayout& p : kSkinLayout) {
    engine::GameObject& part = app::findObject(runtime, p.object);
    auto rects = scenes::boxUnwrap(p.u, p.v, p.w, p.h, p.d);
    for (int f = 0; f < scenes::kFaceCount; ++f) {
      const scenes::PixelRect& r = rects[f];
      for (auto [s, t] : kPoints) {
        int fileX = r.x + static_cast<int>(s * static_cast<float>(r.width));
        int fileY = r.y + static_cast<int>(t * static_cast<float>(r.height));
        EXPECT_EQ(texelHit(part, static_cast<Face>(f), s, t, 64),
                  (engine::Vec2Int{fileX, 63 - fileY}))
            << p.object << " face " << f << " at (" << s << ", " << t << ")";
      }
    }
  }
}

TEST_F(EditorTest, TheBlockShowsTheWholeTextureOnEveryFaceAndTheItemOnItsOne) {
  for (auto [object, faces] : {std::pair{"block", scenes::kFaceCount}, std::pair{"item", 1}}) {
    engine::GameObject& part = app::findObject(runtime, object);
    for (int f = 0; f < faces; ++f) {
      for (auto [s, t] : kPoints) {
        engine::Vec2Int want{static_cast<int>(s * 16), 15 - static_cast<int>(t * 16)};
        EXPECT_EQ(texelHit(part, static_cast<Face>(f), s, t, 16), want)
            << object << " face " << f << " at (" << s << ", " << t << ")";
      }
    }
  }
}

TEST_F(EditorTest, PixelRuleTruncatesTheTextureCoordinateTimesTheSize) {
  auto pixel = [](engine::Vec2 uv, int size) {
    engine::RaycastHit hit;
    hit.textureCoord = uv;
    return Program::Editor::GetPixels::GetPixel(hit, size, size);
  };
  EXPECT_EQ(pixel({0.5f, 0.25f}, 64), (engine::Vec2Int{32, 16}));
  EXPECT_EQ(pixel({0.5f, 0.25f}, 16), (engine::Vec2Int{8, 4}));
  EXPECT_EQ(pixel({0.999f, 0.0f}, 64), (engine::Vec2Int{63, 0}));
}

}  // namespace
