#include "editor/model_texel_mark.h"

#include <algorithm>
#include <limits>

#include "engine/graphics/mesh_renderer.h"
#include "tests/behaviour/editor_fixture.h"

namespace {

using engine::Vec3;
using Program::Editor::ModelTexelMark;

class ModelTexelMarkTest : public EditorTest {
 protected:
  engine::GameObject& mark() {
    return *runtime.scene()->componentsOfType<ModelTexelMark>().front()->Mark();
  }
  void hover(engine::Vec2 p) {
    input().queueMouseMove(p);
    frames(1);
  }
};

// The outer head's box runs from -4.5 to 4.5 across, 23.5 to 32.5 up, its front at z = 4.5, eight
// texels of 1.125 a side. The texel under (0.3, 0.1) of the front's picture (the beret's band,
// opaque) is its third column of the top row: x -2.25 .. -1.125, y 31.375 .. 32.5. The frame's
// bars are 0.12 texel (0.135) wide outside it, lifted 0.02 off the face.
TEST_F(ModelTexelMarkTest, TheMouseOverTheModelFramesTheTexelAClickWouldPaint) {
  // The mesh pulls its top and right texture edges in by 1/1024 texel, stretching the frame by
  // about a thousandth of a texel there.
  constexpr float kNear = 2e-3f;
  hover(onFace("head", scenes::Face::Front, 0.3f, 0.1f));
  ASSERT_TRUE(mark().activeInHierarchy());
  EXPECT_EQ(mark().transform().parent()->gameObject().name(), "head");
  const auto& vertices = mark().getComponent<engine::MeshFilter>()->mesh->vertices();
  Vec3 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max(),
          std::numeric_limits<float>::max()};
  Vec3 hi = lo * -1.0f;
  for (Vec3 v : vertices) {
    lo = {std::min(lo.x, v.x), std::min(lo.y, v.y), std::min(lo.z, v.z)};
    hi = {std::max(hi.x, v.x), std::max(hi.y, v.y), std::max(hi.z, v.z)};
  }
  EXPECT_NEAR(lo.x, -2.25f - 0.135f, kNear);
  EXPECT_NEAR(hi.x, -1.125f + 0.135f, kNear);
  EXPECT_NEAR(lo.y, 31.375f - 0.135f, kNear);
  EXPECT_NEAR(hi.y, 32.5f + 0.135f, kNear);
  EXPECT_NEAR(lo.z, 4.52f, kNear);
  EXPECT_NEAR(hi.z, 4.52f, kNear);
}

TEST_F(ModelTexelMarkTest, NoFrameForAFingerAWidgetOrEmptySpace) {
  hover(onFace("head", scenes::Face::Front, 0.5f, 0.5f));
  ASSERT_TRUE(mark().activeInHierarchy());
  hover({1000, 120});  // beside the skin
  EXPECT_FALSE(mark().activeInHierarchy());
  hover(onFace("head", scenes::Face::Front, 0.5f, 0.5f));
  input().queueTouchDown(0, onFace("head", scenes::Face::Front, 0.5f, 0.5f));
  frames(1);
  EXPECT_FALSE(mark().activeInHierarchy());
  input().queueTouchUp(0);
  frames(1);
  auto slot =
      app::findObject(runtime, "Slot3").getComponent<engine::ui::RectTransform>()->screenRect();
  hover(slot.min + slot.size * 0.5f);
  EXPECT_FALSE(mark().activeInHierarchy());
}

}  // namespace
