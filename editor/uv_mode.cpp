#include "editor/uv_mode.h"

#include "editor/edit_model.h"
#include "editor/uv.h"

namespace Program::Editor {

namespace {

// The view that is open; centre panels open one at a time, so there is at most one.
UV* OpenView() {
  const EditModel& models = EditModel::Required();
  for (ModelKind kind : kModelKinds) {
    UV* view = models.ModelOf(kind)->GetUv();
    if (view != nullptr && view->IsOpen()) return view;
  }
  return nullptr;
}

}  // namespace

void UVMode::Open() {
  Close();
  Model* model = EditModel::Required().CurrentModel();
  if (UV* view = model->GetUv()) {
    view->Open();
    view->SetTexture(model->GetTexture());
  }
}

void UVMode::Close() {
  if (UV* view = OpenView()) view->Close();
}

engine::Vec2 UVMode::GetMousePostion() {
  UV* view = OpenView();
  return view != nullptr ? view->GetPositionMouse() : engine::Vec2{-1, -1};
}

}  // namespace Program::Editor
