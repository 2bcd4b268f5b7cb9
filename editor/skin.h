#pragma once

#include "editor/model.h"

namespace Program::Editor {

// The 64 × 64 character skin: six body parts, each with a lower and an upper layer object, shown,
// hidden or dimmed as the body panel's switches say while the skin is the current model.
class Skin : public Model {
 public:
  using Model::Model;

  // Set in the scene: the upper (outer) and lower (inner, "D") layer of each part.
  engine::Transform* head = nullptr;
  engine::Transform* headD = nullptr;
  engine::Transform* body = nullptr;
  engine::Transform* bodyD = nullptr;
  engine::Transform* lhand = nullptr;
  engine::Transform* lhandD = nullptr;
  engine::Transform* rhand = nullptr;
  engine::Transform* rhandD = nullptr;
  engine::Transform* lfut = nullptr;
  engine::Transform* lfutD = nullptr;
  engine::Transform* rfut = nullptr;
  engine::Transform* rfutD = nullptr;
  // Multiplies the inner layer's colours while the outer layer is the one painted.
  engine::Color innerDimmed{1, 1, 1, 1};

  void ActiveEditorCallBack() override;
  void DisableEditorCallBack() override;
  engine::Vec2 GetSizeTexture() const override { return {64, 64}; }
  float ScaleFactor() const override { return 2.3f; }
  engine::Vec3 Position() const override;
  bool ShowsThrough(const engine::Collider& collider) const override;

 protected:
  SceneReferences NeedParts(SceneReferences references) const override;

 private:
  void UpdateMesh();
  void SetActiveDown(bool isActive);
  void SetActiveUp(bool isActive);
  void SetDimDown(bool dimmed);
};

}  // namespace Program::Editor
