#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/math/vector.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Program::Editor {

// Zoom and pan of a flat view's picture, on the object that holds it inside the view's clipping
// area: from fitting the area (1) to maxZoom, by a pinch around the fingers or the wheel around
// the cursor (or the + and - keys around the centre), and slid by two fingers, a right or middle
// drag or a drag begun with Space held. The picture never leaves the
// area while zoomed in. Lines between the texels show while the grid is switched on and a texel
// is at least gridMinPixels wide on screen.
class UVZoom : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  engine::ui::RectTransform* area = nullptr;  // the clipping area, parent of this object
  engine::ui::Image* sheet = nullptr;         // the picture whose texels the grid marks
  engine::GameObject* grid = nullptr;         // parent of the lines, inside the sheet
  std::vector<engine::ui::RectTransform*> columnLines;
  std::vector<engine::ui::RectTransform*> rowLines;
  float maxZoom = 8;
  float wheelFactor = 1.25f;  // per wheel notch
  float gridMinPixels = 8;

  float Zoom() const { return zoom; }
  // A pinch, a two-finger slide or a mouse drag runs (until every finger and button is up): the
  // view names no texel meanwhile, so nothing paints.
  bool IsGesture() const { return gesture; }
  // The next opening shows the picture zoomed and slid as it is now, not fitting the area.
  void KeepNextOpening() { keepNextOpening = true; }
  // Zooms as that many notches of the wheel, around the area's centre.
  void ZoomSteps(float notches);
  // The screen width of one texel of the sheet.
  float TexelPixels() const;

 protected:
  void onCreate() override;
  void onEnable() override;
  void update() override;

 private:
  struct Fingers {
    engine::Vec2 centre;  // in the area's space
    float spread = 0;
  };
  engine::Vec2 InArea(engine::Vec2 screen) const;
  // Zooms to `to` keeping the area point `fixed` where it is, then moves by `slide`; clamped.
  void Apply(float to, engine::Vec2 fixed, engine::Vec2 slide);
  void ShowGrid();

  float zoom = 1;
  engine::Vec2 pan;  // of the picture's centre from the area's centre, in the area's units
  bool gesture = false;
  bool keepNextOpening = false;
  std::optional<Fingers> lastFingers;
  std::optional<engine::Vec2> lastDrag;
};

}  // namespace Program::Editor
