/*
 * Turns one finger into strokes of the current tool, frame by frame. update() first ages or takes
 * back the running stroke, then asks IsEngaged, and only then passes a model hit to Work or a
 * texel to WorkUV. strokeStart and isWriteHistory carry a stroke across frames:
 * BeginStrokeIfTouchBegan sets them, and TakeBackStroke or CloseRecord ends the record.
 */
#include "editor/tassel.h"

#include "editor/camera_move.h"
#include "editor/shown_hit.h"
#include "editor/tool_actions.h"
#include "editor/uv_mode.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/ui/button.h"
#include "options/audio_controller.h"
#include "program/color_palitra.h"
#include "program/holder.h"
#include "program/instruments.h"
#include "program/recent_colors.h"
#include "program/uv_panel.h"

namespace Program::Editor {

namespace {
bool UvOpen() {
  UVPanel* uvEditor = Holder<UVPanel>::Get();
  return uvEditor != nullptr && uvEditor->IsActive();
}
}  // namespace

bool Tassel::IsEngaged(bool uvOpen) const {
  // The open UV view holds the selection while it is painted on; a button pressed over it (the
  // tools' choices open beside their column) paints nothing.
  auto pressedButton = [&] {
    engine::GameObject* selected = eventSystem->selected();
    return selected != nullptr && selected->getComponent<engine::ui::Button>() != nullptr;
  };
  return Holder<Instruments>::Required().InstrumentTake() == typeInstrument &&
         !moveCamera->IsBlock() && (!eventSystem->hasSelection() || (uvOpen && !pressedButton()));
}

void Tassel::update() {
  const engine::Input& input = runtime().input();
  // Past the window the snapshot is dropped, so a second finger then ends the stroke with its
  // paint kept. With a window of 0.25, a finger joining after 0.2 s takes the stroke back, one
  // after 0.3 s does not.
  if (strokeStart && runtime().time().time - strokeStart->at > takeBackSeconds) strokeStart.reset();
  // A finger held still lets the program rest: the time it rests counts towards the take-back's.
  if (strokeStart)
    runtime().wakeWithin(takeBackSeconds -
                         static_cast<float>(runtime().time().time - strokeStart->at));
  if (input.touchCount() > 1) {
    if (strokeStart) TakeBackStroke();
    pinched = true;
  } else if (input.touchCount() == 0) {
    pinched = false;
  }
  if (input.pointerWentDown()) StrokeBegan();
  bool uvOpen = UvOpen();
  if (!IsEngaged(uvOpen)) {
    // The return skips the closing at the end of the frame, so the record of a stroke that loses
    // engagement is closed here.
    if (isWriteHistory) CloseRecord();
    return;
  }
  bool acted = false;
  if (input.touchCount() == 1 && !pinched) {
    if (!uvOpen) {
      engine::Ray ray = camera->screenPointToRay(input.touch(0).position);
      if (auto hit = ShownHit(Edited(), scene(), ray, mask)) {
        BeginStrokeIfTouchBegan();
        Work(*hit);
        acted = true;
      }
    } else {
      engine::Vec2 pos = UVMode::GetMousePostion();
      if (!engine::nearlyEqual(pos, {-1, -1})) {
        BeginStrokeIfTouchBegan();
        WorkUV(pos);
        acted = true;
      }
    }
  }
  Audio::AudioController& audio = Audio::AudioController::Required();
  if (acted) {
    audio.PlayPaint();
  } else {
    audio.OffPaint();
  }
  if (input.pointerWentUp() || input.touchCount() != 1) {
    CloseRecord();
    strokeStart.reset();
  }
}

void Tassel::BeginStrokeIfTouchBegan() {
  if (!runtime().input().pointerWentDown()) return;
  const UI::ColorPalitra& slots = Holder<UI::ColorPalitra>::Required();
  // Taken before the first Work, which may change the slot or the recent colours, and ahead of the
  // history test, so that a tool without history gets them restored too.
  strokeStart = StrokeStart{runtime().time().time, slots.Current(), slots.GetCurrentColor(),
                            UI::RecentColors::Kept().Colors()};
  if (!isSaveHistory) return;
  isWriteHistory = true;
  Edited().StartWriteHistory();
}

void Tassel::TakeBackStroke() {
  if (isWriteHistory) {
    isWriteHistory = false;
    Edited().TakeBackWriteHistory();
  }
  UI::ColorPalitra& slots = Holder<UI::ColorPalitra>::Required();
  // The index comes from the snapshot, so the colour returns to its own slot even if another is
  // selected by now.
  if (slots.GetColor(strokeStart->slot) != strokeStart->slotColor)
    slots.SetColor(strokeStart->slot, strokeStart->slotColor);
  UI::RecentColors& recent = UI::RecentColors::Kept();
  if (recent.Colors() != strokeStart->recentColors) recent.Set(strokeStart->recentColors);
  strokeStart.reset();
}

// For a tool that saves history this also runs in engaged frames with no finger down, so
// StopWriteHistory is called with no record open too.
void Tassel::CloseRecord() {
  if (!isSaveHistory) return;
  isWriteHistory = false;
  Edited().StopWriteHistory();
}

}  // namespace Program::Editor
