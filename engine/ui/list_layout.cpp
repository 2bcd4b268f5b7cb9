/*
 * Computes anchors, pivots, offsets and sizes for rectangles before the canvas places them;
 * nothing here draws or keeps results beyond those fields. The placement rules measure the
 * parent's rectangle and, where they depend on other elements, turn those elements' screen
 * rectangles into the parent's space, so the others must already be laid out in the same pass.
 * ListLayout first chooses how many cells go to a line, then places the active children, and sizes
 * its own rectangle last from the resulting lines. Its view queries use the same row pitch as the
 * arranging, so a window of cells matches where they are placed.
 */
#include "engine/ui/list_layout.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/game_object.h"

namespace engine::ui {

namespace {
// How many cells of a size fit along a length.
int cellsAlong(float length, float cell, float padding, float spacing) {
  // n cells need 2 * padding + n * cell + (n - 1) * spacing, so adding one spacing to the length
  // lets every cell count as cell + spacing. With length 340, cell 100 and padding and spacing 8,
  // 332 / 108 gives 3. The floor of 1 keeps later divisions by this count valid when nothing fits.
  return std::max(
      1, static_cast<int>(std::floor((length - 2 * padding + spacing) / (cell + spacing))));
}
// Cells to a line when `count` cells take as few lines of at most `most` as they can, evenly.
int evenPerLine(int count, int most) {
  // Both divisions round up. Seven cells at most five to a line need 2 lines, which then take 4
  // and 3 cells instead of 5 and 2. A count of 0 still gives 1, so callers can divide by it.
  int lines = std::max(1, (count + most - 1) / most);
  return std::max(1, (count + lines - 1) / lines);
}
float lengthOf(int cells, float cell, float padding, float spacing) {
  return 2 * padding + static_cast<float>(cells) * cell +
         static_cast<float>(std::max(0, cells - 1)) * spacing;
}
}  // namespace

void OrientationLayout::apply(const Rect& parentRect) {
  auto* own = gameObject().getComponent<RectTransform>();
  if (own == nullptr) return;
  // A square parent takes the landscape placement, as the comparison is strict.
  const Placement& p = parentRect.size.y > parentRect.size.x ? portrait : landscape;
  own->anchorMin = p.anchorMin;
  own->anchorMax = p.anchorMax;
  own->pivot = p.pivot;
  own->anchoredPosition = p.anchoredPosition;
  own->sizeDelta = p.sizeDelta;
}

void BesideRect::apply(const Rect& parentRect) {
  auto* own = gameObject().getComponent<RectTransform>();
  Transform* parent = transform().parent();
  if (own == nullptr || parent == nullptr || other == nullptr) return;
  const Mat4 toParent = parent->worldToLocal();
  Rect r = other->screenRect();
  float right = r.max().x;
  if (clear != nullptr) right = std::max(right, clear->screenRect().max().x);
  // Screen rectangles are in pixels, so the corner goes through the parent's inverse transform
  // before it meets canvas units such as margin.
  Vec3 topRight = toParent.transformPoint({right, r.max().y, 0});
  Vec2 size = own->sizeDelta;
  // With the parent's right edge at 400, a margin of 10 and a width of 150, a neighbour ending at
  // 300 would put the left edge at 310, but it is held at 240. The size is sizeDelta itself, which
  // is the whole size because both anchors are set to one point below.
  float left = std::min(topRight.x + margin, parentRect.max().x - margin - size.x);
  float top = std::max(topRight.y, parentRect.min.y + margin + size.y);
  own->anchorMin = own->anchorMax = {0, 0};
  own->pivot = {0, 1};
  own->anchoredPosition = Vec2{left, top} - parentRect.min;
}

void FitBetween::apply(const Rect& parentRect) {
  auto* own = gameObject().getComponent<RectTransform>();
  Transform* parent = transform().parent();
  if (own == nullptr || parent == nullptr) return;
  // The others' rectangles in the parent's space.
  const Mat4 toParent = parent->worldToLocal();
  auto local = [&toParent](const RectTransform* other) {
    Rect r = other->screenRect();
    Vec3 a = toParent.transformPoint({r.min.x, r.min.y, 0});
    Vec3 b = toParent.transformPoint({r.max().x, r.max().y, 0});
    return Rect{{std::min(a.x, b.x), std::min(a.y, b.y)},
                {std::abs(b.x - a.x), std::abs(b.y - a.y)}};
  };
  Vec2 lo = parentRect.min;
  Vec2 hi = parentRect.max();
  // A hidden neighbour takes no room, so the object spreads into its place. The lists must hold no
  // null pointers, as each entry is dereferenced here.
  auto shown = [](const RectTransform* other) { return other->gameObject().activeInHierarchy(); };
  for (const RectTransform* other : left)
    if (shown(other)) lo.x = std::max(lo.x, local(other).max().x);
  for (const RectTransform* other : right)
    if (shown(other)) hi.x = std::min(hi.x, local(other).min.x);
  for (const RectTransform* other : bottom)
    if (shown(other)) lo.y = std::max(lo.y, local(other).max().y);
  for (const RectTransform* other : top)
    if (shown(other)) hi.y = std::min(hi.y, local(other).min.y);
  lo = lo + Vec2{margin, margin};
  // Where the neighbours leave no room, the upper corner falls back to the lower one, so the size
  // becomes zero and never negative.
  hi = {std::max(lo.x, hi.x - margin), std::max(lo.y, hi.y - margin)};
  own->anchorMin = own->anchorMax = {0, 0};
  own->pivot = {0, 0};
  own->anchoredPosition = lo - parentRect.min;
  own->sizeDelta = hi - lo;
}

void centreScaledDown(RectTransform& rect, Vec2 size, Vec2 room) {
  float factor = std::max(0.01f, std::min({1.0f, room.x / size.x, room.y / size.y}));
  rect.transform().setLocalScale({factor, factor, 1});
  rect.anchorMin = rect.anchorMax = {0.5f, 0.5f};
  // The anchored position places the pivot, so an off-centre pivot is offset by its scaled
  // distance from the middle. With pivot x 0, width 800 and factor 0.5 the offset is -200, which
  // centres the 400 units shown.
  rect.anchoredPosition = {(rect.pivot.x - 0.5f) * size.x * factor,
                           (rect.pivot.y - 0.5f) * size.y * factor};
  rect.sizeDelta = size;
}

void SizeToFit::apply(const Rect& parentRect) {
  auto* own = gameObject().getComponent<RectTransform>();
  if (own == nullptr) return;
  // This branch ignores aspect and keeps maxSize as the object's own size, so maxSize must be set
  // to the content's real size.
  if (scaleDown) {
    centreScaledDown(*own, maxSize, parentRect.size - Vec2{2 * margin, 2 * margin});
    return;
  }
  Vec2 size{std::max(0.0f, std::min(maxSize.x, parentRect.size.x - 2 * margin)),
            std::max(0.0f, std::min(maxSize.y, parentRect.size.y - 2 * margin))};
  // Only the side that is too long shrinks, so the result stays within the limits above: at aspect
  // 2, 300 by 100 becomes 200 by 100, and 100 by 100 becomes 100 by 50.
  if (aspect > 0) {
    if (size.x > size.y * aspect)
      size.x = size.y * aspect;
    else
      size.y = size.x / aspect;
  }
  own->anchorMin = own->anchorMax = {0.5f, 0.5f};
  own->anchoredPosition = {(own->pivot.x - 0.5f) * size.x, (own->pivot.y - 0.5f) * size.y};
  own->sizeDelta = size;
}

int ListLayout::cellsPerRow() const {
  if (flow == Flow::Stack) return 1;
  auto* own = gameObject().getComponent<RectTransform>();
  // This is the width from the last layout, whereas arrange works out the coming width from the
  // anchors.
  float width = own != nullptr ? own->rect().size.x : 0;
  return cellsAlong(width, cellSize.x, padding, spacing);
}

ListLayout::Span ListLayout::cellsInView(float offset, float height, int count) const {
  int perRow = cellsPerRow();
  float pitch = cellSize.y + spacing;
  if (pitch <= 0 || count <= 0) return {};
  auto rowAt = [&](float y) {
    // The gap below a row counts as part of that row, and heights above the first row give row 0.
    // With padding 8, pitch 108 and three cells to a row, offset 250 and height 300 reach rows 2
    // to 5, so the span is cells 6 up to 18, cut to count.
    return static_cast<int>(std::floor(std::max(0.0f, y - padding) / pitch));
  };
  int firstRow = rowAt(offset);
  int lastRow = rowAt(offset + std::max(0.0f, height));
  return {std::min(count, firstRow * perRow), std::min(count, (lastRow + 1) * perRow)};
}

void ListLayout::arrange(const Rect& parentRect) {
  auto* own = gameObject().getComponent<RectTransform>();
  if (own == nullptr) return;
  std::vector<RectTransform*> cells;
  for (Transform* child : transform().children()) {
    auto* cell = child->gameObject().getComponent<RectTransform>();
    // Inactive children take no slot, so the cells after them close up.
    if (cell != nullptr && child->gameObject().activeSelf()) cells.push_back(cell);
  }
  if (flow == Flow::Stack) {
    stack(cells);
    return;
  }
  int count = static_cast<int>(cells.size());
  int perLine;  // cells to a row (rows first) or to a column (columns first)
  if (flow == Flow::RowsFirst) {
    // The rectangle is not yet placed in this pass, so its width is derived from the anchors'
    // share of the parent plus sizeDelta.
    float width = parentRect.size.x * (own->anchorMax.x - own->anchorMin.x) + own->sizeDelta.x;
    perLine = cellsAlong(width, cellSize.x, padding, spacing);
  } else if (flow == Flow::EvenRows) {
    // As few rows as the width allows, filled evenly.
    perLine = evenPerLine(
        count, cellsAlong(parentRect.size.x - reservedWidth, cellSize.x, padding, spacing));
  } else if (flow == Flow::EvenColumns) {
    // As few columns as the height allows; then as few rows as that many columns need.
    float height = parentRect.size.y - reservedHeight;
    if (above != nullptr && above->gameObject().activeInHierarchy() && transform().parent()) {
      // From the rectangle's top, as its anchor and offset place it, down to the other's top.
      Rect r = above->screenRect();
      float otherTop =
          transform().parent()->worldToLocal().transformPoint({r.min.x, r.max().y, 0}).y;
      // With a pivot y of 1 the last term is zero, and the height left by an earlier pass has no
      // effect on the top.
      float ownTop = parentRect.min.y + parentRect.size.y * own->anchorMax.y +
                     own->anchoredPosition.y + own->sizeDelta.y * (1 - own->pivot.y);
      height = ownTop - otherTop - spacing;
    }
    int rows = std::max(1, cellsAlong(height, cellSize.y, padding, spacing));
    // Cells still run row by row here, so perLine is the number of columns: seven cells with room
    // for three rows need 3 columns.
    perLine = std::max(1, (count + rows - 1) / rows);
  } else {
    // As few columns as the height allows, filled evenly.
    perLine = evenPerLine(
        count, cellsAlong(parentRect.size.y - reservedHeight, cellSize.y, padding, spacing));
  }
  bool byRows = flow != Flow::ColumnsFirst;
  bool listed = flow == Flow::RowsFirst && cellCount >= 0;
  int first = listed ? firstCell : 0;
  for (int i = 0; i < count; ++i) {
    // The first child stands for cell firstCell when listed: with firstCell 6 and three to a row
    // it lands in row 2, column 0.
    int column = byRows ? (first + i) % perLine : i / perLine;
    int row = byRows ? (first + i) / perLine : i % perLine;
    cells[i]->anchorMin = cells[i]->anchorMax = {0, 1};
    cells[i]->pivot = {0, 1};
    cells[i]->sizeDelta = cellSize;
    cells[i]->anchoredPosition = {padding + static_cast<float>(column) * (cellSize.x + spacing),
                                  -rowTop(row)};
  }
  // This must follow the loop, which indexes the children present; from here count stands for the
  // whole list, so the height covers cells that have no child.
  if (listed) count = cellCount;
  int lines = (count + perLine - 1) / perLine;
  if (flow == Flow::RowsFirst) {
    // Grows from its top edge: the anchors span no height, so the size is the height.
    own->anchorMin.y = own->anchorMax.y = 1;
    own->pivot.y = 1;
    own->sizeDelta.y = lengthOf(lines, cellSize.y, padding, spacing) + FootHeight();
  } else if (flow == Flow::EvenRows || flow == Flow::EvenColumns) {
    own->anchorMax = own->anchorMin;
    // A single line that is not full makes the rectangle only as wide as its cells.
    own->sizeDelta = {lengthOf(std::min(count, perLine), cellSize.x, padding, spacing),
                      lengthOf(lines, cellSize.y, padding, spacing)};
    // Comes after the size is set, because the shift is worked out from it.
    if (leftOf != nullptr) KeepLeftOf(parentRect);
  } else {
    own->anchorMax = own->anchorMin;
    // Lines are columns here, so they give the width and the cells in one give the height.
    own->sizeDelta = {lengthOf(lines, cellSize.x, padding, spacing),
                      lengthOf(std::min(count, perLine), cellSize.y, padding, spacing)};
  }
}

float ListLayout::FootHeight() const {
  Transform* parent = transform().parent();
  if (overFoot == nullptr || parent == nullptr || !overFoot->gameObject().activeInHierarchy())
    return 0;
  Rect r = overFoot->screenRect();
  const Mat4 toParent = parent->worldToLocal();
  // Subtracting two converted heights cancels the parent's position and leaves a length in its
  // units.
  return toParent.transformPoint({r.min.x, r.max().y, 0}).y -
         toParent.transformPoint({r.min.x, r.min.y, 0}).y;
}

void ListLayout::KeepLeftOf(const Rect& parentRect) {
  auto* own = gameObject().getComponent<RectTransform>();
  Transform* parent = transform().parent();
  // Each pass starts again from no shift, so an earlier shift neither adds up nor remains once the
  // other is hidden.
  own->anchoredPosition.x = 0;
  if (parent == nullptr || !leftOf->gameObject().activeInHierarchy()) return;
  Rect other = leftOf->screenRect();
  const Mat4 toParent = parent->worldToLocal();
  Vec3 otherLowLeft = toParent.transformPoint({other.min.x, other.min.y, 0});
  float bottom = parentRect.min.y + parentRect.size.y * own->anchorMin.y + own->anchoredPosition.y -
                 own->sizeDelta.y * own->pivot.y;
  float top = bottom + own->sizeDelta.y;
  if (otherLowLeft.y >= top) return;  // the other ends above
  float centre = parentRect.min.x + parentRect.size.x * own->anchorMin.x;
  float right = centre + own->sizeDelta.x * (1 - own->pivot.x);
  float shift = std::min(0.0f, otherLowLeft.x - spacing - right);
  float left = right - own->sizeDelta.x;
  // The left bound is applied last and wins: in a narrow parent the rectangle stays a spacing
  // inside the left edge even if it then still meets the other.
  own->anchoredPosition.x = std::max(shift, parentRect.min.x + spacing - left);
}

void ListLayout::stack(const std::vector<RectTransform*>& children) {
  bool listed = cellCount >= 0;
  // Starting at firstCell's row assumes that the rows above are cellSize.y tall.
  float y = rowTop(listed ? firstCell : 0);
  for (RectTransform* child : children) {
    child->anchorMin = {0, 1};
    child->anchorMax = {1, 1};
    child->pivot = {0.5f, 1};
    child->anchoredPosition = {0, -y};
    // The anchors span the full width, so a negative size insets the child by padding on both
    // sides.
    child->sizeDelta.x = -2 * padding;
    y += child->sizeDelta.y + spacing;
  }
  auto* own = gameObject().getComponent<RectTransform>();
  own->anchorMin.y = own->anchorMax.y = 1;
  own->pivot.y = 1;
  // The loop leaves one spacing too many after the last child, which is taken off again. Children
  // 40 and 60 tall with padding and spacing 8 end at y 124, and the height is 124 - 8 + 8 = 124.
  // An empty stack is two paddings tall.
  own->sizeDelta.y = listed ? lengthOf(cellCount, cellSize.y, padding, spacing)
                            : y - (children.empty() ? 0 : spacing) + padding;
}

}  // namespace engine::ui
