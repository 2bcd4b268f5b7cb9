#include <array>
#include <string>

#include "editor/get_pixels.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "tests/behaviour/editor_fixture.h"
#include "tests/behaviour/skin_layout_table.h"

namespace {

// Points near the corners and the middle of a picture: a turned or mirrored face shows at corners.
constexpr std::array<std::pair<float, float>, 5> kPoints{
    {{0.05f, 0.05f}, {0.95f, 0.05f}, {0.4f, 0.4f}, {0.05f, 0.95f}, {0.95f, 0.95f}}};

class ModelLayoutTest : public EditorTest {
 protected:
  // The texel that a ray from the camera through the screen point finds on the models, as a tool
  // would; (-1, -1) when it finds none.
  engine::Vec2Int texelSeenAt(engine::Vec2 screen, int textureSize) {
    engine::Ray ray = app::mainCamera(runtime).screenPointToRay(screen);
    auto hit = engine::raycast(*runtime.scene(), ray, engine::kInfinity,
                               engine::Layers::mask({"EditModel"}));
    if (!hit) return {-1, -1};
    return Program::Editor::GetPixels::GetPixel(*hit, textureSize, textureSize);
  }

  void expectEachFaceShowsItsPicture(const layout::FaceLayout& face, int textureSize) {
    lookFrom(face.face);
    for (auto [s, t] : kPoints) {
      EXPECT_EQ(texelSeenAt(onFace(face.object, face.face, s, t), textureSize),
                layout::texelOnFace(face, s, t, textureSize))
          << face.object << " face " << static_cast<int>(face.face) << " at (" << s << ", " << t
          << ")";
    }
  }
};

TEST_F(ModelLayoutTest, EverySkinFaceShowsItsRectangleOfTheFileTheRightWayRound) {
  for (const layout::FaceLayout& face : layout::kSkinFaces) {
    showOnlySkinPart(face.object);
    expectEachFaceShowsItsPicture(face, 64);
  }
}

TEST_F(ModelLayoutTest, EveryFaceOfTheSlimArmsShowsItsRectangleOfTheFileTheRightWayRound) {
  model("skin").LoadTexture(*assets.texture("textures/skin_slim.png"));
  ASSERT_EQ(model("skin").Arms(), layout::SkinArms::Slim);
  for (const layout::FaceLayout& face : layout::kSlimArmFaces) {
    showOnlySkinPart(face.object);
    expectEachFaceShowsItsPicture(face, 64);
  }
}

// A touch exactly on a face's edge or corner, seen by the editor's camera turned towards that
// face, names a texel of the face that the ray hit (this one or the one beside it across the
// edge), never a texel of another rectangle of the file.
TEST_F(ModelLayoutTest, ATouchOnAFacesEdgeNamesATexelOfTheFaceHit) {
  constexpr std::array<float, 3> kAlong{0.0f, 0.5f, 1.0f};
  engine::Camera& camera = app::mainCamera(runtime);
  for (const layout::FaceLayout& face : layout::kSkinFaces) {
    engine::GameObject& part = app::findObject(runtime, face.object);
    lookFrom(face.face);
    for (float s : kAlong) {
      for (float t : kAlong) {
        if (s == 0.5f && t == 0.5f) continue;
        engine::Vec2 at = onFace(face.object, face.face, s, t);
        auto hit = part.getComponent<engine::MeshCollider>()->raycast(camera.screenPointToRay(at),
                                                                      engine::kInfinity);
        if (!hit) continue;  // just past the edge: the part was missed
        auto faceHit = static_cast<scenes::Face>(hit->triangleIndex / 2);  // two triangles a face
        const scenes::PixelRect& r = layout::faceOf(face.object, faceHit).rect;
        engine::Vec2Int texel = Program::Editor::GetPixels::GetPixel(*hit, 64, 64);
        int fileY = 63 - texel.y;
        EXPECT_TRUE(texel.x >= r.x && texel.x < r.x + r.width && fileY >= r.y &&
                    fileY < r.y + r.height)
            << face.object << " face " << static_cast<int>(face.face) << " at (" << s << ", " << t
            << ") hit face " << static_cast<int>(faceHit) << " and names file pixel (" << texel.x
            << ", " << fileY << ")";
      }
    }
  }
}

TEST_F(ModelLayoutTest, TheBlockShowsTheWholeTextureOnEveryFaceAndTheItemOnItsOne) {
  std::string shown = "skin";
  for (const layout::FaceLayout& face : layout::kBlockAndItemFaces) {
    if (face.object != shown) {
      shown = face.object;
      click(shown == "block" ? "EditBlock" : "EditItem");
    }
    expectEachFaceShowsItsPicture(face, 16);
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
