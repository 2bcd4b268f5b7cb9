#include "engine/ui/list_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"

namespace engine::ui {

namespace {
// How many cells of a size fit along a length.
int cellsAlong(float length, float cell, float padding, float spacing) {
  return std::max(
      1, static_cast<int>(std::floor((length - 2 * padding + spacing) / (cell + spacing))));
}
float lengthOf(int cells, float cell, float padding, float spacing) {
  return 2 * padding + static_cast<float>(cells) * cell +
         static_cast<float>(std::max(0, cells - 1)) * spacing;
}
}  // namespace

void OrientationLayout::apply(const Rect& parentRect) {
  auto* own = gameObject().getComponent<RectTransform>();
  if (own == nullptr) return;
  const Placement& p = parentRect.size.y > parentRect.size.x ? portrait : landscape;
  own->anchorMin = p.anchorMin;
  own->anchorMax = p.anchorMax;
  own->pivot = p.pivot;
  own->anchoredPosition = p.anchoredPosition;
  own->sizeDelta = p.sizeDelta;
}

void ListLayout::arrange(const Rect& parentRect) {
  auto* own = gameObject().getComponent<RectTransform>();
  if (own == nullptr) return;
  std::vector<RectTransform*> cells;
  for (Transform* child : transform().children()) {
    auto* cell = child->gameObject().getComponent<RectTransform>();
    if (cell != nullptr && child->gameObject().activeSelf()) cells.push_back(cell);
  }
  if (flow == Flow::Stack) {
    stack(cells);
    return;
  }
  int count = static_cast<int>(cells.size());
  int perLine;  // cells to a row (rows first) or to a column (columns first)
  if (flow == Flow::RowsFirst) {
    float width = parentRect.size.x * (own->anchorMax.x - own->anchorMin.x) + own->sizeDelta.x;
    perLine = cellsAlong(width, cellSize.x, padding, spacing);
  } else {
    // As few columns as the height allows, filled evenly.
    int most = cellsAlong(parentRect.size.y - reservedHeight, cellSize.y, padding, spacing);
    int columns = std::max(1, (count + most - 1) / most);
    perLine = std::max(1, (count + columns - 1) / columns);
  }
  for (int i = 0; i < count; ++i) {
    int column = flow == Flow::RowsFirst ? i % perLine : i / perLine;
    int row = flow == Flow::RowsFirst ? i / perLine : i % perLine;
    cells[i]->anchorMin = cells[i]->anchorMax = {0, 1};
    cells[i]->pivot = {0, 1};
    cells[i]->sizeDelta = cellSize;
    cells[i]->anchoredPosition = {padding + static_cast<float>(column) * (cellSize.x + spacing),
                                  -(padding + static_cast<float>(row) * (cellSize.y + spacing))};
  }
  int lines = (count + perLine - 1) / perLine;
  if (flow == Flow::RowsFirst) {
    // Grows from its top edge: the anchors span no height, so the size is the height.
    own->anchorMin.y = own->anchorMax.y = 1;
    own->pivot.y = 1;
    own->sizeDelta.y = lengthOf(lines, cellSize.y, padding, spacing);
  } else {
    own->anchorMax = own->anchorMin;
    own->sizeDelta = {lengthOf(lines, cellSize.x, padding, spacing),
                      lengthOf(std::min(count, perLine), cellSize.y, padding, spacing)};
  }
}

void ListLayout::stack(const std::vector<RectTransform*>& children) {
  float y = padding;
  for (RectTransform* child : children) {
    child->anchorMin = {0, 1};
    child->anchorMax = {1, 1};
    child->pivot = {0.5f, 1};
    child->anchoredPosition = {0, -y};
    child->sizeDelta.x = -2 * padding;
    y += child->sizeDelta.y + spacing;
  }
  auto* own = gameObject().getComponent<RectTransform>();
  own->anchorMin.y = own->anchorMax.y = 1;
  own->pivot.y = 1;
  own->sizeDelta.y = y - (children.empty() ? 0 : spacing) + padding;
}

}  // namespace engine::ui
