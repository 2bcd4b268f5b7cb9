/*
 * Keeps the skin's scene objects in step with two things: the arm variant and the body panel's
 * switches. An arm change goes through ShowArms, which swaps meshes, mirror and faces together and
 * then raises ArmsChanged; the picture itself is redrawn in SwitchArms. Panel changes reach
 * UpdateMesh by subscriptions that last while the skin is the current model.
 */
#include "editor/skin.h"

#include "engine/core/game_object.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "program/body_parts.h"
#include "program/holder.h"

namespace Program::Editor {

namespace {

void setActive(engine::Transform* part, bool active) { part->gameObject().setActive(active); }

// Texels that slim arms leave out, by texture index: a slim picture keeps them transparent, which
// is how it is known again when opened.
const std::vector<bool>& SlimGapTexels() {
  // Built once, on the first call: two arms, two layers and gaps of 2 × 4 and 2 × 12 make 4 × 32 =
  // 128 texels marked.
  static const std::vector<bool> gaps = [] {
    std::vector<bool> mask(static_cast<std::size_t>(kSkinSide * kSkinSide), false);
    for (const PixelRect& r : SlimArmGaps()) {
      for (int y = r.y; y < r.y + r.height; ++y) {
        for (int x = r.x; x < r.x + r.width; ++x) {
          // The gaps are given in file pixels, while Shows asks by texel, so each is translated
          // before it is marked.
          engine::Vec2Int texel = TexelOfFilePixel(x, y);
          mask[static_cast<std::size_t>(texel.y * kSkinSide + texel.x)] = true;
        }
      }
    }
    return mask;
  }();
  return gaps;
}

}  // namespace

SceneReferences Skin::NeedParts(SceneReferences references) const {
  for (auto [name, part] : {std::pair{"head", head},
                            {"headD", headD},
                            {"body", body},
                            {"bodyD", bodyD},
                            {"lhand", lhand},
                            {"lhandD", lhandD},
                            {"rhand", rhand},
                            {"rhandD", rhandD},
                            {"lfut", lfut},
                            {"lfutD", lfutD},
                            {"rfut", rfut},
                            {"rfutD", rfutD}}) {
    references.Need(name, part);
  }
  // Starts false for an empty list, which the loop alone would pass. Each entry needs its part and
  // both meshes, because ShowArms uses them without checking.
  bool armsSet = !armMeshes.empty();
  for (const ArmMeshes& arm : armMeshes) {
    armsSet = armsSet && arm.part != nullptr && arm.meshes[0] && arm.meshes[1];
  }
  return references.Need("armMeshes", armsSet)
      .Need("mirrors", mirrors[0] && mirrors[1])
      .Need("faceSets", faceSets[0] && faceSets[1])
      .Need("slimDefaultTexture", slimDefaultTexture);
}

engine::TexturePtr Skin::DefaultPicture() const {
  return arms_ == SkinArms::Slim ? slimDefaultTexture : defaultTexture;
}

void Skin::ShowArms(SkinArms arms) {
  // Returning here also keeps ArmsChanged silent when nothing changed.
  if (arms == arms_) return;
  arms_ = arms;
  auto index = static_cast<std::size_t>(arms);
  for (const ArmMeshes& arm : armMeshes) {
    engine::GameObject& object = arm.part->gameObject();
    object.getComponent<engine::MeshFilter>()->mesh = arm.meshes[index];
    // The collider must get the same mesh as the filter, or rays would hit the shape of the other
    // variant.
    object.getComponent<engine::MeshCollider>()->sharedMesh = arm.meshes[index];
  }
  mirror = mirrors[index];
  faces = faceSets[index];
  // Raised last, so that listeners find arms_, the mirror and the faces already those of the new
  // variant.
  ArmsChanged.raise();
}

SkinArms Skin::ArmsOfLoaded(const engine::Texture& picture) const {
  return ArmsOfPicture(picture);
}

bool Skin::Shows(engine::Vec2Int texel) const {
  if (arms_ != SkinArms::Slim) return true;
  // Keeps the index below within the mask; a texel outside the picture counts as shown.
  if (texel.x < 0 || texel.y < 0 || texel.x >= kSkinSide || texel.y >= kSkinSide) return true;
  return !SlimGapTexels()[static_cast<std::size_t>(texel.y * kSkinSide + texel.x)];
}

void Skin::SwitchArms(SkinArms arms) {
  if (arms == arms_ || IsWriteHistory()) return;
  // Taken before recording, since ShowArms inside the record overwrites arms_ and the conversion
  // needs both variants.
  SkinArms from = arms_;
  Record([this, from, arms](engine::Texture& picture) {
    ConvertArms(picture, from, arms);
    ShowArms(arms);
  });
}

void Skin::CreateNewTexture(SkinArms arms) {
  // Must come before the base call: DefaultPicture chooses between the two starter pictures by
  // arms_.
  ShowArms(arms);
  Model::CreateNewTexture();
}

bool Skin::ShowsThrough(const engine::Collider& collider) const {
  // While the outer layer is the one painted, every ray stops at it.
  if (Holder<UI::DownLayer>::Required().Show() != UI::LayerShow::Both) return false;
  const engine::Transform* part = &collider.transform();
  // Just the outer objects are listed, so a ray stops at an inner part even where its texel is
  // transparent.
  for (const engine::Transform* upper : {head, body, lhand, rhand, lfut, rfut}) {
    if (part == upper) return true;
  }
  return false;
}

engine::Vec3 Skin::Position() const { return transform().position() - engine::Vec3{0, 1.071f, 0}; }

void Skin::ActiveEditorCallBack() {
  baseModel->gameObject().setActive(true);
  // Picking the skin while it is current must not subscribe twice: a later switch would remove
  // only one subscription and the hidden skin would go on following the panel.
  Holder<UI::BodyParts>::Required().EditBodyParts.remove(this, &Skin::UpdateMesh);
  Holder<UI::DownLayer>::Required().EditAction.remove(this, &Skin::UpdateMesh);
  Holder<UI::BodyParts>::Required().EditBodyParts.add(this, &Skin::UpdateMesh);
  Holder<UI::DownLayer>::Required().EditAction.add(this, &Skin::UpdateMesh);
  // Changes made on the panel while the skin was not subscribed were missed, so the current
  // switches are applied here.
  UpdateMesh();
}

void Skin::DisableEditorCallBack() {
  Holder<UI::BodyParts>::Required().EditBodyParts.remove(this, &Skin::UpdateMesh);
  Holder<UI::DownLayer>::Required().EditAction.remove(this, &Skin::UpdateMesh);
  baseModel->gameObject().setActive(false);
}

void Skin::UpdateMesh() {
  UI::LayerShow layers = Holder<UI::DownLayer>::Required().Show();
  // Whole layers are set first and single parts hidden afterwards. In the other order these calls
  // would show a switched-off part again: with the head off, headD would come back.
  SetActiveDown(true);
  SetActiveUp(layers != UI::LayerShow::InnerOnly);
  SetDimDown(layers == UI::LayerShow::PaintOuter);
  const UI::BodyParts& parts = Holder<UI::BodyParts>::Required();
  struct Part {
    bool shown;
    engine::Transform* lower;
    engine::Transform* upper;
  };
  for (const Part& part :
       {Part{parts.IsHead(), headD, head}, Part{parts.IsBody(), bodyD, body},
        Part{parts.IsLHand(), lhandD, lhand}, Part{parts.IsRHand(), rhandD, rhand},
        Part{parts.IsLFut(), lfutD, lfut}, Part{parts.IsRFut(), rfutD, rfut}}) {
    if (part.shown) continue;
    setActive(part.lower, false);
    setActive(part.upper, false);
  }
}

void Skin::SetActiveDown(bool isActive) {
  for (engine::Transform* part : {headD, bodyD, lhandD, rhandD, lfutD, rfutD})
    setActive(part, isActive);
}

void Skin::SetDimDown(bool dimmed) {
  // White leaves the colours as they are, so the same call also undoes an earlier dimming.
  engine::Color shade = dimmed ? innerDimmed : engine::Color{1, 1, 1, 1};
  for (engine::Transform* part : {headD, bodyD, lhandD, rhandD, lfutD, rfutD}) {
    auto* renderer = part->gameObject().getComponent<engine::MeshRenderer>();
    if (renderer != nullptr) renderer->material.emissionColor = shade;
  }
}

void Skin::SetActiveUp(bool isActive) {
  for (engine::Transform* part : {head, body, lhand, rhand, lfut, rfut}) setActive(part, isActive);
}

}  // namespace Program::Editor
