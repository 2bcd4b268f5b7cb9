#pragma once

#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/color.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/ui/event_system.h"
#include "program/instruments.h"
#include "program/scene_wiring.h"

namespace Program::Editor {

class CameraMove;

// The frame loop that every painting tool runs: whether the tool acts in this frame, what lies
// under the finger (a point on the current model, or a texel of the open UV view), the history
// record of a stroke, and the paint sound. A tool says what it does through Work and WorkUV.
class Tassel : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  CameraMove* moveCamera = nullptr;
  engine::ui::EventSystem* eventSystem = nullptr;
  engine::Camera* camera = nullptr;
  engine::LayerMask mask;
  // A stroke that a second finger joins within this many seconds of its touch going down was the
  // first finger of a pinch, not painting: it is taken back whole.
  float takeBackSeconds = 0;

  Instrument TypeInstrument() const { return typeInstrument; }

 protected:
  // When the tool starts: says which selection value it answers to and whether it records history.
  virtual void SetParams() = 0;
  // Acts on a hit on the current model; called in every engaged frame with a finger on it.
  virtual void Work(const engine::RaycastHit& hit) = 0;
  // Acts on a whole-number texel (x, y) of the open UV view.
  virtual void WorkUV(engine::Vec2 pos) = 0;
  // A finger went down: a stroke begins, whether or not it lands on the model.
  virtual void StrokeBegan() {}

  void SetTypeInstrument(Instrument instrument) { typeInstrument = instrument; }
  void SetIsSaveHistory(bool isSave) { isSaveHistory = isSave; }

  void onStart() override {
    SceneReferences(*this, "scenes/editor_scene.cpp")
        .Need("moveCamera", moveCamera)
        .Need("eventSystem", eventSystem)
        .Need("camera", camera)
        .Check();
    SetParams();
  }
  void update() override;

 private:
  // What a stroke may change besides the picture, as it was when its touch went down.
  struct StrokeStart {
    double at = 0;
    int slot = 0;
    engine::Color slotColor;
    std::vector<engine::Color> recentColors;
  };

  bool IsEngaged(bool uvOpen) const;
  // Before the first Work of a touch that went down in this frame: notes the stroke's start and
  // opens its record.
  void BeginStrokeIfTouchBegan();
  void TakeBackStroke();
  void CloseRecord();

  std::optional<StrokeStart> strokeStart;  // of a stroke young enough to be taken back
  // Two fingers were down: nothing acts until every finger is up, so the finger a pinch leaves
  // last does not paint.
  bool pinched = false;
  bool isWriteHistory = false;
  bool isSaveHistory = false;
  Instrument typeInstrument = Instrument::None;
};

}  // namespace Program::Editor
