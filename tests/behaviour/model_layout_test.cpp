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

// A touch exactly on a face's edge or corner, seen by the editor's camera turned towards that
// face, names a texel of the face that the ray hit (this one or the one beside it across the
// edge), never a texel of another rectangle of the file.
TEST_F(EditorTest, ATouchOnAFacesEdgeNamesATexelOfTheFaceHit) {
  // The pivot's orientation that shows each face (in the order of scenes::Face) to the camera.
  constexpr std::array<engine::Vec3, scenes::kFaceCount> kFacing{
      {{-90, 0, 0}, {90, 0, 0}, {0, -90, 0}, {0, 0, 0}, {0, 90, 0}, {0, 180, 0}}};
  constexpr std::array<float, 3> kAlong{0.0f, 0.5f, 1.0f};
  engine::Camera& camera = app::mainCamera(runtime);
  engine::Transform& pivot = app::findObject(runtime, "CameraPivot").transform();
  for (const SkinPartLayout& p : kSkinLayout) {
    engine::GameObject& part = app::findObject(runtime, p.object);
    auto rects = scenes::boxUnwrap(p.u, p.v, p.w, p.h, p.d);
    for (int f = 0; f < scenes::kFaceCount; ++f) {
      pivot.setRotation(engine::Quat::euler(kFacing[f]));
      for (float s : kAlong) {
        for (float t : kAlong) {
          if (s == 0.5f && t == 0.5f) continue;
          engine::Vec2 at = onFace(p.object, static_cast<Face>(f), s, t);
          auto hit = part.getComponent<engine::MeshCollider>()->raycast(
              camera.screenPointToRay(at), engine::kInfinity);
          if (!hit) continue;  // just past the edge: the part was missed
          const scenes::PixelRect& r = rects[hit->triangleIndex / 2];  // two triangles a face
          engine::Vec2Int texel = Program::Editor::GetPixels::GetPixel(*hit, 64, 64);
          int fileY = 63 - texel.y;
          EXPECT_TRUE(texel.x >= r.x && texel.x < r.x + r.width && fileY >= r.y &&
                      fileY < r.y + r.height)
              << p.object << " face " << f << " at (" << s << ", " << t << ") hit face "
              << hit->triangleIndex / 2 << " and names file pixel (" << texel.x << ", " << fileY
              << ")";
        }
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
