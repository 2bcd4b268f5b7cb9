#pragma once

#include "editor/model.h"

namespace Program::Editor {

// The 16 × 16 hand-held item, a flat square seen from above; the camera may not turn it.
class Item : public Model {
 public:
  using Model::Model;

  void ActiveEditorCallBack() override;
  void DisableEditorCallBack() override;
  bool IsRotateCamera() const override { return false; }
  engine::Vec3 GetDefaultRotate() const override { return {-90, 0, 0}; }
  engine::Vec2Int GetSizeTexture() const override { return TextureSizeOf(ModelKind::Item); }
  float ScaleFactor() const override { return 1; }
};

}  // namespace Program::Editor
