#include "engine/ui/list_layout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"

namespace engine::ui {

void ListLayout::arrange(const Rect& parentRect) {
  auto* own = gameObject().getComponent<RectTransform>();
  if (own == nullptr) return;
  float width = parentRect.size.x * (own->anchorMax.x - own->anchorMin.x) + own->sizeDelta.x;
  float usable = width - 2 * padding + spacing;
  int columns = std::max(1, static_cast<int>(std::floor(usable / (cellSize.x + spacing))));
  int index = 0;
  for (Transform* child : transform().children()) {
    auto* cell = child->gameObject().getComponent<RectTransform>();
    if (cell == nullptr || !child->gameObject().activeSelf()) continue;
    int row = index / columns;
    int column = index % columns;
    cell->anchorMin = cell->anchorMax = {0, 1};
    cell->pivot = {0, 1};
    cell->sizeDelta = cellSize;
    cell->anchoredPosition = {padding + static_cast<float>(column) * (cellSize.x + spacing),
                              -(padding + static_cast<float>(row) * (cellSize.y + spacing))};
    ++index;
  }
  int rows = (index + columns - 1) / columns;
  float height = 2 * padding + static_cast<float>(rows) * cellSize.y +
                 static_cast<float>(std::max(0, rows - 1)) * spacing;
  // Grows from its top edge: the anchors span no height, so the size is the height.
  own->anchorMin.y = own->anchorMax.y = 1;
  own->pivot.y = 1;
  own->sizeDelta.y = height;
}

}  // namespace engine::ui
