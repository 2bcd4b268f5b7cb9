/*
 * Drives the running scene for the tests: widgets and faces are looked up by name, turned into
 * screen points, and touched through the input queue. Camera turns and part switches act on the
 * scene directly and run no frame themselves, whereas a click runs the frames that deliver it.
 */
#include "tests/behaviour/editor_fixture.h"

#include <array>
#include <limits>

#include "engine/ui/rect_transform.h"

std::set<std::pair<int, int>> changedTexels(const engine::Texture& before,
                                            const engine::Texture& after) {
  std::set<std::pair<int, int>> out;
  for (int y = 0; y < before.height(); ++y) {
    for (int x = 0; x < before.width(); ++x) {
      if (before.getPixel32(x, y) != after.getPixel32(x, y)) out.insert({x, y});
    }
  }
  return out;
}

void EditorTest::click(const std::string& path) {
  auto* rect = app::findObject(runtime, path).getComponent<engine::ui::RectTransform>();
  // A failed assertion leaves only this helper; the calling test runs on.
  ASSERT_NE(rect, nullptr) << path;
  // Finger 77 keeps a click apart from strokes, which use finger 0.
  input().queueTouchDown(77, rect->screenRect().center());
  input().queueTouchUp(77);
  frames(2);
}

engine::Vec2 EditorTest::onFace(const std::string& object, scenes::Face face, float s, float t) {
  // The layout of the arms the skin has now.
  layout::SkinArms arms = model("skin").Arms();
  engine::Vec3 local = layout::pointOnFace(layout::faceOf(object, face, arms), s, t, arms);
  engine::Vec3 world = app::findObject(runtime, object).transform().transformPoint(local);
  engine::Vec3 screen = app::mainCamera(runtime).worldToScreenPoint(world);
  return {screen.x, screen.y};
}

void EditorTest::lookFrom(scenes::Face face) {
  engine::Transform& pivot = app::findObject(runtime, "CameraPivot").transform();
  const engine::Transform& camera = app::mainCamera(runtime).transform();
  const std::array<engine::Vec3, 6> turns{
      {{0, 0, 0}, {0, 90, 0}, {0, 180, 0}, {0, -90, 0}, {90, 0, 0}, {-90, 0, 0}}};
  engine::Vec3 best;
  // Starting below every number makes the first turn always count; on a tie the earlier turn
  // stays.
  float bestAlignment = -std::numeric_limits<float>::infinity();
  for (engine::Vec3 turn : turns) {
    pivot.setEulerAngles(turn);
    float alignment = engine::dot(camera.position().normalized(), layout::outwardNormal(face));
    if (alignment > bestAlignment) {
      bestAlignment = alignment;
      best = turn;
    }
  }
  // The loop leaves the pivot at the last turn tried, so the best is set again.
  pivot.setEulerAngles(best);
}

void EditorTest::showOnlySkinPart(const std::string& object) {
  for (const layout::BoxLayout& box : layout::kSkinBoxes) {
    // A name matching no box switches every part off.
    app::findObject(runtime, box.object).setActive(box.object == object);
  }
}
