/*
 * Specialises the model base for blocks: the texture size comes from a lookup by model kind, the
 * scale is fixed.
 */
#pragma once

#include "editor/model.h"

namespace Program::Editor {

// The 16 × 16 cube block.
class Block : public Model {
 public:
  using Model::Model;

  void ActiveEditorCallBack() override;
  void DisableEditorCallBack() override;
  engine::Vec2Int GetSizeTexture() const override { return TextureSizeOf(ModelKind::Block); }
  float ScaleFactor() const override { return 1; }
};

}  // namespace Program::Editor
