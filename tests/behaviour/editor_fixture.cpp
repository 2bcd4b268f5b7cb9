#include "tests/behaviour/editor_fixture.h"

#include "engine/ui/rect_transform.h"

void EditorTest::click(const std::string& path) {
  auto* rect = app::findObject(runtime, path).getComponent<engine::ui::RectTransform>();
  ASSERT_NE(rect, nullptr) << path;
  input().queueTouchDown(77, rect->screenRect().center());
  input().queueTouchUp(77);
  frames(2);
}
