#include "palettes/color_picker_layout.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "program/scene_wiring.h"

namespace Program::UI {

namespace {

// Beside the bars the recent colours stand in pairs.
constexpr int kColumnsBeside = 2;

// The hex field's longest entry, a colour with alpha, in the font's widest hex digit: narrower,
// the field would slide its start, the "#", out of view as the user types.
constexpr const char* kLongestHex = "#DDDDDDDD";

// Rounds of measuring the hex field and arranging the picker at the scale the width gives; the
// width a glyph rounds to changes little from one scale to the next, so two rounds mostly agree.
constexpr int kMostRounds = 4;

int RowsOf(std::size_t count, int columns) {
  return (static_cast<int>(count) + columns - 1) / std::max(1, columns);
}

// Places a rectangle by its lower-left corner in its parent's lower-left corner.
void SetRect(engine::ui::RectTransform& rect, engine::Vec2 position, engine::Vec2 size) {
  rect.anchorMin = rect.anchorMax = rect.pivot = {0, 0};
  rect.anchoredPosition = position;
  rect.sizeDelta = size;
}

}  // namespace

ColorPickerLayout::Arrangement ColorPickerLayout::Sized(bool beside, float side) const {
  float m = margin;
  float r = button;
  if (beside) {
    return {true,
            side,
            {std::max(side + PartsBeside(), topRow), std::max(side, ColumnBeside()) + r + 3 * m}};
  }
  int rows = RowsOf(recent.size(), recentColumns);
  float rowWidth =
      static_cast<float>(recentColumns) * r + static_cast<float>(recentColumns + 1) * m;
  return {false,
          side,
          {std::max({side + 2 * barWidth + 4 * m, rowWidth, topRow}),
           side + r + 3 * m + static_cast<float>(rows) * (r + m)}};
}

ColorPickerLayout::Arrangement ColorPickerLayout::Under(engine::Vec2 room) const {
  float rest = Sized(false, 0).size.y;  // all but the field, top to bottom
  float side = std::min({room.x - 2 * barWidth - 4 * margin, room.y - rest, fieldMax});
  return Sized(false, side);
}

float ColorPickerLayout::ColumnBeside() const {
  int rows = RowsOf(recent.size(), kColumnsBeside);
  return static_cast<float>(rows) * button + static_cast<float>(rows - 1) * margin;
}

float ColorPickerLayout::PartsBeside() const {
  return 2 * barWidth + static_cast<float>(kColumnsBeside) * button + 6 * margin;
}

float ColorPickerLayout::TopRow() const {
  float hexWidth = hexText->widthOf(kLongestHex) + 2 * hexInset;
  // As Place lays it: the swatches, the hex field and the back button, with their margins.
  return 4 * margin + 2 * swatchWidth + hexWidth + button;
}

ColorPickerLayout::Arrangement ColorPickerLayout::Beside(engine::Vec2 room) const {
  float side = std::min({room.x - PartsBeside(), room.y - button - 3 * margin, fieldMax});
  // A field shorter than the column of colours beside it would leave room unused under it.
  if (side < ColumnBeside()) return {true, 0, {}};
  return Sized(true, side);
}

void ColorPickerLayout::onStart() {
  SceneReferences(*this, "scenes/color_picker_ui.cpp")
      .Need("field", field)
      .Need("cursor", cursor)
      .Need("hueBar", hueBar)
      .Need("alphaBar", alphaBar)
      .Need("before", before)
      .Need("now", now)
      .Need("hex", hex)
      .Need("hexText", hexText)
      .Need("back", back)
      .Need("recent", recent)
      .Check();
  checked = true;
}

void ColorPickerLayout::apply(const engine::ui::Rect& parentRect) {
  auto* own = gameObject().getComponent<engine::ui::RectTransform>();
  if (own == nullptr || !checked || !enabled()) return;
  // The hex field is measured at the scale the picker is shown at, which the arrangement chooses
  // from that width. From the picker unscaled, the width kept only grows until the text fits at
  // the scale it leads to, so every pass arrives at the same picker: measured at the scale the
  // pass before left, two scales could take turns for ever.
  own->transform().setLocalScale({1, 1, 1});
  float measuredAt = 1;
  topRow = 0;
  Arrangement chosen;
  for (int round = 0; round < kMostRounds; ++round) {
    float measured = TopRow();
    if (measured <= topRow) break;
    topRow = measured;
    chosen = Arrange(*own, parentRect.size);
    // At the scale measured at, a new measure would be the same.
    float shownAt = own->transform().localScale().x;
    if (shownAt == measuredAt) break;
    measuredAt = shownAt;
  }
  Place(chosen);
}

ColorPickerLayout::Arrangement ColorPickerLayout::Arrange(engine::ui::RectTransform& own,
                                                          engine::Vec2 room) const {
  Arrangement under = Under(room);
  Arrangement beside = Beside(room);
  Arrangement chosen = beside.field > under.field ? beside : under;
  if (chosen.field < fieldMin) chosen = Sized(false, fieldMin);
  engine::ui::centreScaledDown(own, chosen.size, room);
  return chosen;
}

void ColorPickerLayout::Place(const Arrangement& a) {
  float m = margin;
  float r = button;
  float side = a.field;
  float width = a.size.x;
  float height = a.size.y;
  float top = height - m - r;
  // The field's top is level with the top of what stands beside or under it.
  float fieldBottom = top - m - side;

  SetRect(*field, {m, fieldBottom}, {fieldTexels, fieldTexels});
  float shown = side / fieldTexels;
  field->transform().setLocalScale({shown, shown, 1});
  cursor->transform().setLocalScale({1 / shown, 1 / shown, 1});
  for (engine::ui::RectTransform* bar : hueBar)
    SetRect(*bar, {2 * m + side, fieldBottom}, {barWidth, side});
  for (engine::ui::RectTransform* bar : alphaBar)
    SetRect(*bar, {3 * m + side + barWidth, fieldBottom}, {barWidth, side});

  SetRect(*before, {m, top}, {swatchWidth, r});
  SetRect(*now, {m + swatchWidth, top}, {swatchWidth, r});
  float hexLeft = 2 * m + 2 * swatchWidth;
  SetRect(*hex, {hexLeft, top}, {width - hexLeft - r - 2 * m, r});
  SetRect(*back, {width - m - r, top}, {r, r});

  for (std::size_t i = 0; i < recent.size(); ++i) {
    int index = static_cast<int>(i);
    engine::Vec2 at;
    if (a.beside) {
      float left = 4 * m + side + 2 * barWidth;
      int row = index / kColumnsBeside;
      at = {left + static_cast<float>(index % kColumnsBeside) * (r + m),
            top - m - static_cast<float>(row + 1) * r - static_cast<float>(row) * m};
    } else {
      float gap = recentColumns > 1 ? (width - 2 * m - static_cast<float>(recentColumns) * r) /
                                          static_cast<float>(recentColumns - 1)
                                    : 0;
      at = {m + static_cast<float>(index % recentColumns) * (r + gap),
            fieldBottom - static_cast<float>(index / recentColumns + 1) * (r + m)};
    }
    SetRect(*recent[i], at, {r, r});
  }
}

}  // namespace Program::UI
