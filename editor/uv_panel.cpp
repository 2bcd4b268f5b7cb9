/*
 * Opens and closes the current model's view, remembers it through a weak reference and raises
 * EditUV afterwards, whether or not a view opened.
 */
#include "editor/uv_panel.h"

#include "editor/edit_model.h"
#include "editor/uv.h"

namespace Program::Editor {

void UVPanel::CloseCurrent() {
  if (UV* view = currentUV.get()) {
    view->Close();
    if (!view->IsOpen()) isActive = false;
  }
}

void UVPanel::Open() {
  CloseCurrent();
  Model* model = EditModel::Required().CurrentModel();
  if (UV* view = model->GetUv()) {
    currentUV = view;
    view->Open();
    view->SetTexture(model->GetTexture());
    // The view can be refused, so its own state decides the flag.
    if (view->IsOpen()) isActive = true;
  }
  EditUV.raise();
}

void UVPanel::Close() {
  CloseCurrent();
  EditUV.raise();
}

engine::Vec2 UVPanel::GetMousePostion() const {
  UV* view = currentUV.get();
  return view != nullptr ? view->GetPositionMouse() : engine::Vec2{-1, -1};
}

}  // namespace Program::Editor
