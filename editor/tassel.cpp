#include "editor/tassel.h"

#include "editor/camera_move.h"
#include "editor/edit_model.h"
#include "editor/uv_mode.h"
#include "engine/core/runtime.h"
#include "options/audio_controller.h"
#include "program/holder.h"
#include "program/instruments.h"
#include "program/uv_panel.h"

namespace Program::Editor {

namespace {
bool UvOpen() {
  UVPanel* uvEditor = Holder<UVPanel>::Get();
  return uvEditor != nullptr && uvEditor->IsActive();
}
}  // namespace

bool Tassel::IsEngaged(bool uvOpen) const {
  return Holder<Instruments>::Required().InstrumentTake() == typeInstrument &&
         !moveCamera->IsBlock() && (!eventSystem->hasSelection() || uvOpen);
}

void Tassel::update() {
  const engine::Input& input = runtime().input();
  bool uvOpen = UvOpen();
  if (!IsEngaged(uvOpen)) {
    if (isWriteHistory) CloseRecord();
    return;
  }
  bool acted = false;
  if (input.touchCount() == 1) {
    if (!uvOpen) {
      engine::Ray ray = camera->screenPointToRay(input.touch(0).position);
      if (auto hit = engine::raycast(scene(), ray, engine::kInfinity, mask)) {
        OpenRecordIfTouchBegan();
        Work(*hit);
        acted = true;
      }
    } else {
      engine::Vec2 pos = UVMode::GetMousePostion();
      if (!engine::nearlyEqual(pos, {-1, -1})) {
        OpenRecordIfTouchBegan();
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
  if (input.pointerWentUp() || input.touchCount() != 1) CloseRecord();
}

void Tassel::OpenRecordIfTouchBegan() {
  if (!runtime().input().pointerWentDown() || !isSaveHistory) return;
  isWriteHistory = true;
  EditModel::Required().CurrentModel()->StartWriteHistory();
}

void Tassel::CloseRecord() {
  if (!isSaveHistory) return;
  isWriteHistory = false;
  EditModel::Required().CurrentModel()->StopWriteHistory();
}

}  // namespace Program::Editor
