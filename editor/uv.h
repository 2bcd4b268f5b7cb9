#pragma once

#include <vector>

#include "editor/uv_zoom.h"
#include "engine/core/game_object.h"
#include "engine/graphics/texture.h"
#include "engine/math/vector.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "program/center_panel.h"
#include "program/program_ui.h"
#include "program/scene_wiring.h"

namespace Program::Editor {

// A flat view of a model's whole texture, painted on through the UV mode.
class UV : public UI::CenterPanel {
 public:
  using CenterPanel::CenterPanel;

  // Set in the scene.
  UI::ProgramUI* programUI = nullptr;
  engine::ui::Button* close = nullptr;
  engine::GameObject* basePanel = nullptr;
  UVZoom* zoom = nullptr;               // the picture's zoom and pan
  engine::ui::Button* grid = nullptr;   // switches the texel grid
  engine::ui::Image* gridOn = nullptr;  // shown while the grid is switched on

  // Asks to be admitted as the open centre panel.
  void Open() { programUI->OpenCenterPanel(*this); }
  void Close() { ClosePanel(); }

  bool TakesKeyboard() const override { return false; }
  // The picker and the palettes open in its place from the tool column.
  bool GivesWay() const override { return true; }
  void GiveWay() override;
  // Show or hide the view and tell the UV mode.
  void OpenCallBack() override;
  void CloseCallBack() override;
  // The whole-number texel under touch 0, or (-1, -1) off the picture.
  virtual engine::Vec2 GetPositionMouse() const = 0;
  // Shows the texture; later writes into it show at once.
  virtual void SetTexture(const engine::TexturePtr& texture) = 0;

 protected:
  void onStart() override;
  // Adds the view's own references to the check made as it starts.
  virtual SceneReferences NeedView(SceneReferences references) const = 0;
  // The texel of an image under touch 0, or the outside mark off the picture and while it is
  // pinched or slid; the image's pivot is its lower-left corner.
  engine::Vec2 TexelUnderTouch(const engine::ui::Image& image) const;

 private:
  void EditGrid();
};

// The view of a texture shown once.
class UVSkin : public UV {
 public:
  using UV::UV;

  engine::ui::Image* image = nullptr;  // set in the scene

  engine::Vec2 GetPositionMouse() const override { return TexelUnderTouch(*image); }
  void SetTexture(const engine::TexturePtr& texture) override;

 protected:
  SceneReferences NeedView(SceneReferences references) const override {
    return references.Need("image", image);
  }
};

// The view of the block: the texture on a base image that takes the touches, and on copies that
// only show it.
class UVBlock : public UV {
 public:
  using UV::UV;

  engine::ui::Image* baseImage = nullptr;      // set in the scene
  std::vector<engine::ui::Image*> copyImages;  // set in the scene

  // Every copy paints: the texel under the touch on whichever picture it lands.
  engine::Vec2 GetPositionMouse() const override;
  void SetTexture(const engine::TexturePtr& texture) override;

 protected:
  SceneReferences NeedView(SceneReferences references) const override {
    return references.Need("baseImage", baseImage).Need("copyImages", copyImages);
  }
};

}  // namespace Program::Editor
