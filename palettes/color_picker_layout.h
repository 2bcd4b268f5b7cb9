#pragma once

#include <vector>

#include "engine/ui/list_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace Program::UI {

// Lays the colour picker out in the room it opens in, with the largest colour field that leaves
// every other part its size: the recent colours in rows under the field where the room is tall
// (a phone held upright), in a column of pairs beside the bars where it is wide. The field keeps
// its size in texels and is scaled to the size it is shown at, so its units stay the texels of
// its picture; the cursor on it keeps its own size. In a room too small even for the smallest
// field, the picker is scaled down as a whole.
class ColorPickerLayout : public engine::ui::LayoutRule {
 public:
  using LayoutRule::LayoutRule;

  // Set in the scene.
  engine::ui::RectTransform* field = nullptr;        // sized fieldTexels, pivot at its lower-left
  engine::ui::RectTransform* cursor = nullptr;       // a child of the field
  std::vector<engine::ui::RectTransform*> hueBar;    // the bar and its slider, the field's height
  std::vector<engine::ui::RectTransform*> alphaBar;  // the same for the alpha
  engine::ui::RectTransform* before = nullptr;       // the swatches, at the top left
  engine::ui::RectTransform* now = nullptr;
  engine::ui::RectTransform* hex = nullptr;   // beside the swatches
  engine::ui::Text* hexText = nullptr;        // a child of hex, inset hexInset on each side
  engine::ui::RectTransform* back = nullptr;  // at the top right
  std::vector<engine::ui::RectTransform*> recent;
  float margin = 0;
  float barWidth = 0;
  float button = 0;  // the back button's and each recent colour's side
  float swatchWidth = 0;
  float hexInset = 0;
  int recentColumns = 1;  // in rows under the field
  float fieldTexels = 1;
  float fieldMin = 1;  // shown smaller, the picker shrinks as a whole
  float fieldMax = 1;

  // Once its references are checked, as the scene starts.
  void apply(const engine::ui::Rect& parentRect) override;

 private:
  struct Arrangement {
    bool beside = false;  // the recent colours beside the bars, not under the field
    float field = 0;
    engine::Vec2 size;  // of the whole picker
  };
  Arrangement Under(engine::Vec2 room) const;
  Arrangement Beside(engine::Vec2 room) const;
  Arrangement Sized(bool beside, float fieldSide) const;
  // The height of the recent colours' column of pairs beside the bars.
  float ColumnBeside() const;
  // The width of the bars and the recent colours beside the field.
  float PartsBeside() const;
  // The width of the top row when the hex field holds its longest entry whole at the picker's
  // scale now: a text layout.
  float TopRow() const;
  // The larger of the two arrangements for the top row kept, and the picker scaled to fit it.
  Arrangement Arrange(engine::ui::RectTransform& own, engine::Vec2 room) const;
  void Place(const Arrangement& arrangement);

 protected:
  void onStart() override;

 private:
  bool checked = false;  // the references, as the scene started
  float topRow = 0;      // the top row's width the arrangement keeps room for
};

}  // namespace Program::UI
