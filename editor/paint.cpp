/*
 * Applies the selected tool to the edited model on each frame that the pointer is held. lateUpdate
 * picks the tool, the tool's method casts a ray through the pointer, and the hit goes on to a
 * shared tool action; a ray that meets nothing changes nothing.
 */
#include "editor/paint.h"

#include "editor/camera_move.h"
#include "editor/shown_hit.h"
#include "editor/tool_actions.h"
#include "engine/core/runtime.h"
#include "program/holder.h"
#include "program/instruments.h"
#include "program/scene_wiring.h"

namespace Program::Editor {

namespace {

// The hit under the primary pointer on the layers of the mask, if any.
std::optional<engine::RaycastHit> HitUnderPointer(const engine::Component& self,
                                                  const engine::Camera& camera,
                                                  engine::LayerMask mask) {
  engine::Ray ray = camera.screenPointToRay(self.runtime().input().pointerPosition());
  return ShownHit(Edited(), self.scene(), ray, mask);
}

}  // namespace

void Paint::onStart() {
  SceneReferences(*this, "scenes/editor_scene.cpp")
      .Need("moveCamera", moveCamera)
      .Need("eventSystem", eventSystem)
      .Need("camera", camera)
      .Check();
  // Found by name here, not set in the scene; the tools' ray casts use this mask, so it must be
  // ready before the first lateUpdate.
  mask = engine::Layers::mask({"EditModel"});
}

void Paint::lateUpdate() {
  // The pointer's state is polled, so a held pointer acts again every frame and a drag paints
  // along its way. IsBlock or a selection in the event system holds back all the tools.
  if (moveCamera->IsBlock() || eventSystem->hasSelection() || !runtime().input().pointerHeld())
    return;
  switch (Holder<Instruments>::Required().InstrumentTake()) {
    case Instrument::Paint:
      TasselPaint();
      break;
    case Instrument::FillColor:
      FillPaint();
      break;
    case Instrument::TakeColor:
      TakeColor();
      break;
    case Instrument::Erase:
      Erase();
      break;
    case Instrument::None:
    case Instrument::Lighten:  // the shading tools and replace have no single-component form
    case Instrument::Darken:
    case Instrument::Noise:
    case Instrument::Replace:
      break;
  }
}

void Paint::TasselPaint() {
  if (auto hit = HitUnderPointer(*this, *camera, mask))
    PaintSquare(Edited(), PixelUnderHit(Edited(), *hit));
}

void Paint::FillPaint() {
  // The fill gets the whole hit, while the other tools get only the texel under it.
  if (auto hit = HitUnderPointer(*this, *camera, mask)) FillRegion(Edited(), *hit);
}

void Paint::TakeColor() {
  if (auto hit = HitUnderPointer(*this, *camera, mask))
    PickPixel(Edited(), PixelUnderHit(Edited(), *hit));
}

void Paint::Erase() {
  if (auto hit = HitUnderPointer(*this, *camera, mask))
    EraseSquare(Edited(), PixelUnderHit(Edited(), *hit));
}

}  // namespace Program::Editor
