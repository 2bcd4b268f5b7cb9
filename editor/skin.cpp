#include "editor/skin.h"

#include "engine/core/game_object.h"
#include "engine/graphics/mesh_renderer.h"
#include "program/body_parts.h"
#include "program/holder.h"

namespace Program::Editor {

namespace {
void setActive(engine::Transform* part, bool active) { part->gameObject().setActive(active); }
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
  return references;
}

bool Skin::ShowsThrough(const engine::Collider& collider) const {
  // While the outer layer is the one painted, every ray stops at it.
  if (Holder<UI::DownLayer>::Required().Show() != UI::LayerShow::Both) return false;
  const engine::Transform* part = &collider.transform();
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
  UpdateMesh();
}

void Skin::DisableEditorCallBack() {
  Holder<UI::BodyParts>::Required().EditBodyParts.remove(this, &Skin::UpdateMesh);
  Holder<UI::DownLayer>::Required().EditAction.remove(this, &Skin::UpdateMesh);
  baseModel->gameObject().setActive(false);
}

void Skin::UpdateMesh() {
  UI::LayerShow layers = Holder<UI::DownLayer>::Required().Show();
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
