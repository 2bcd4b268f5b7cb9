/*
 * Connects a flat texture view to the shared UVPanel state and turns touch 0 into a texel. Opening
 * and closing switch basePanel and the UVPanel's active state together, while the grid mark
 * follows UVPanel's ShowGrid. UVSkin and UVBlock put the texture on their images and leave the hit
 * test to TexelUnderTouch.
 */
#include "editor/uv.h"

#include "editor/uv_mode.h"
#include "engine/core/runtime.h"
#include "program/holder.h"
#include "program/scene_wiring.h"
#include "program/uv_panel.h"

namespace Program::Editor {

namespace {
constexpr engine::Vec2 kOutside{-1, -1};
}  // namespace

void UV::onStart() {
  NeedView(SceneReferences(*this, "scenes/uv_views_ui.cpp")
               .Need("programUI", programUI)
               .Need("close", close)
               .Need("basePanel", basePanel))
      .Check();
  close->onClick.add([] { UVMode::Close(); });
  grid->onClick.add([] { Holder<UVPanel>::Required().ToggleGrid(); });
  Holder<UVPanel>::Required().EditGrid.add(this, &UV::EditGrid);
  // The listener covers later changes; this call brings the mark in line with the grid's state at
  // the start.
  EditGrid();
}

void UV::OpenCallBack() {
  basePanel->setActive(true);
  Holder<UVPanel>::Required().SetActive(true);
}

void UV::GiveWay() {
  if (zoom != nullptr) zoom->KeepNextOpening();
  ClosePanel();
}

void UV::CloseCallBack() {
  basePanel->setActive(false);
  Holder<UVPanel>::Required().SetActive(false);
}

void UV::EditGrid() { gridOn->gameObject().setActive(Holder<UVPanel>::Required().ShowGrid()); }

engine::Vec2 UV::TexelUnderTouch(const engine::ui::Image& image) const {
  const engine::Input& input = runtime().input();
  if (input.touchCount() == 0 || !image.sprite.texture) return kOutside;
  engine::Vec2 p = input.touch(0).position;
  if (zoom != nullptr && zoom->IsGesture()) return kOutside;
  // A zoomed-in picture reaches beyond the view, hidden there: only what shows takes touches.
  if (zoom != nullptr && zoom->Zoom() > 1 && !zoom->area->screenRect().contains(p)) {
    return kOutside;
  }
  // With the pivot at the lower-left corner, q divided by the size is the fraction of the picture
  // crossed. On an image 640 wide showing 64 texels, q.x = 325 gives 32.5, cut to texel 32.
  engine::Vec3 q = image.transform().inverseTransformPoint({p.x, p.y, 0});
  engine::Vec2 size = image.rectTransform()->rect().size;
  float texW = static_cast<float>(image.sprite.texture->width());
  float texH = static_cast<float>(image.sprite.texture->height());
  // The lower bounds must be tested before the cast, which cuts towards zero and would turn -0.5
  // into texel 0. The strict upper bounds keep a touch on the far edge from naming a texel past
  // the last.
  if (q.x >= 0 && q.y >= 0 && q.x < size.x && q.y < size.y) {
    return {static_cast<float>(static_cast<int>(q.x / size.x * texW)),
            static_cast<float>(static_cast<int>(q.y / size.y * texH))};
  }
  return kOutside;
}

void UVSkin::SetTexture(const engine::TexturePtr& texture) {
  image->sprite = engine::ui::Sprite::whole(texture);
}

engine::Vec2 UVBlock::GetPositionMouse() const {
  engine::Vec2 texel = TexelUnderTouch(*baseImage);
  for (const engine::ui::Image* copy : copyImages) {
    // The first picture that yields a texel wins, the base image before the copies; if none does,
    // the outside mark is returned.
    if (!engine::nearlyEqual(texel, kOutside)) break;
    texel = TexelUnderTouch(*copy);
  }
  return texel;
}

void UVBlock::SetTexture(const engine::TexturePtr& texture) {
  baseImage->sprite = engine::ui::Sprite::whole(texture);
  for (engine::ui::Image* copy : copyImages) copy->sprite = engine::ui::Sprite::whole(texture);
}

}  // namespace Program::Editor
