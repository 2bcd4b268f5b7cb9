#pragma once

#include <array>
#include <vector>

#include "editor/model.h"

namespace Program::Editor {

// The 64 × 64 character skin: six body parts, each with a lower and an upper layer object, shown,
// hidden or dimmed as the body panel's switches say while the skin is the current model.
class Skin : public Model {
 public:
  using Model::Model;

  // An arm layer's object and its mesh for each variant (SkinArms order); the mesh shown is also
  // the one its collider takes rays on.
  struct ArmMeshes {
    engine::Transform* part = nullptr;
    std::array<engine::MeshPtr, kSkinArms.size()> meshes;
  };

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
  std::vector<ArmMeshes> armMeshes;
  std::array<TexelMirrorPtr, kSkinArms.size()> mirrors;  // for each variant
  std::array<TexelFacesPtr, kSkinArms.size()> faceSets;  // for each variant
  engine::TexturePtr slimDefaultTexture;                 // the starter character with slim arms

  // Raised after the arms changed: a switch, an undo or redo over one, a picture loaded.
  engine::Event<> ArmsChanged;

  SkinArms Arms() const override { return arms_; }
  // Redraws the picture for the other arms, as one history record.
  void SwitchArms(SkinArms arms);
  // A fresh texture: the starter character drawn for these arms.
  using Model::CreateNewTexture;
  void CreateNewTexture(SkinArms arms);

  void ActiveEditorCallBack() override;
  void DisableEditorCallBack() override;
  engine::Vec2Int GetSizeTexture() const override { return TextureSizeOf(ModelKind::Skin); }
  float ScaleFactor() const override { return 2.3f; }
  engine::Vec3 Position() const override;
  bool ShowsThrough(const engine::Collider& collider) const override;

 protected:
  SceneReferences NeedParts(SceneReferences references) const override;
  engine::TexturePtr DefaultPicture() const override;
  void ShowArms(SkinArms arms) override;
  SkinArms ArmsOfLoaded(const engine::Texture& picture) const override;
  bool Shows(engine::Vec2Int texel) const override;

 private:
  void UpdateMesh();
  void SetActiveDown(bool isActive);
  void SetActiveUp(bool isActive);
  void SetDimDown(bool dimmed);

  SkinArms arms_ = SkinArms::Classic;
};

}  // namespace Program::Editor
