#include "scenes/uv_views_ui.h"

#include <array>
#include <string>

#include "editor/uv.h"
#include "scenes/widgets.h"

namespace scenes {

using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vec2;

namespace {

// A view's dialog, its frame holding the pictures and the close button.
template <class View>
View& makeView(Scene& scene, Transform& canvas, Program::UI::ProgramUI& programUI,
               const std::string& name, Vec2 pictureArea, float margin, float button,
               const Assets& assets, Transform*& frame) {
  Dialog dialog = makeDialog(scene, canvas, name,
                             {pictureArea.x + 3 * margin + button, pictureArea.y + 2 * margin});
  auto& view = dialog.root->addComponent<View>();
  frame = dialog.frame;
  view.programUI = &programUI;
  view.basePanel = dialog.body;
  view.close = &makeIconButton(scene, *frame, name + "Close",
                               Place::at({1, 1}, {-margin, -margin}, {button, button}),
                               assets.icon("close"));
  return view;
}

// A picture of the texture with its pivot at its lower-left corner, as the view's touch mapping
// needs, over a checkerboard that shows where the texture is transparent.
engine::ui::Image& makeSheet(Scene& scene, Transform& frame, const std::string& name, Vec2 at,
                             float side, const engine::TexturePtr& checker) {
  Place place{{0, 0}, {0, 0}, {0, 0}, at, {side, side}};
  makePicture(scene, frame, name + "Checker", place, checker);
  return makeImage(scene, frame, name, place, {1, 1, 1, 1});
}

}  // namespace

void buildUVViews(Scene& scene, Transform& canvas, Program::UI::ProgramUI& programUI,
                  Program::Editor::Skin& skin, Program::Editor::Item& item,
                  Program::Editor::Block& block, const nlohmann::json& config,
                  const Assets& assets) {
  float margin = config.at("margin").get<float>();
  float button = config.at("buttonSize").get<float>();
  float skinSide = config.at("skinSide").get<float>();
  float itemSide = config.at("itemSide").get<float>();
  float cell = config.at("blockCell").get<float>();

  engine::TexturePtr fine = assets.texture("textures/checker_32.png");
  engine::TexturePtr coarse = assets.texture("textures/checker_8.png");
  fine->setFilterMode(engine::FilterMode::Point);
  coarse->setFilterMode(engine::FilterMode::Point);
  Transform* frame = nullptr;
  auto& skinView = makeView<Program::Editor::UVSkin>(
      scene, canvas, programUI, "SkinUV", {skinSide, skinSide}, margin, button, assets, frame);
  skinView.image = &makeSheet(scene, *frame, "SkinUVPicture", {margin, margin}, skinSide, fine);
  skin.uv = &skinView;

  auto& itemView = makeView<Program::Editor::UVSkin>(
      scene, canvas, programUI, "ItemUV", {itemSide, itemSide}, margin, button, assets, frame);
  itemView.image = &makeSheet(scene, *frame, "ItemUVPicture", {margin, margin}, itemSide, coarse);
  item.uv = &itemView;

  // The block as an unfolded cube: the front takes the touches, the other faces show the same.
  auto& blockView = makeView<Program::Editor::UVBlock>(
      scene, canvas, programUI, "BlockUV", {4 * cell, 3 * cell}, margin, button, assets, frame);
  auto at = [&](int column, int row) {
    return Vec2{margin + static_cast<float>(column) * cell,
                margin + static_cast<float>(row) * cell};
  };
  blockView.baseImage = &makeSheet(scene, *frame, "BlockUVFront", at(1, 1), cell, coarse);
  const std::array<std::pair<const char*, Vec2>, 5> copies{{{"BlockUVTop", at(1, 2)},
                                                            {"BlockUVBottom", at(1, 0)},
                                                            {"BlockUVRight", at(0, 1)},
                                                            {"BlockUVLeft", at(2, 1)},
                                                            {"BlockUVBack", at(3, 1)}}};
  for (const auto& [name, place] : copies) {
    auto& copy = makeSheet(scene, *frame, name, place, cell, coarse);
    copy.color = {0.8f, 0.8f, 0.8f, 1};  // a shade darker: only the front takes touches
    blockView.copyImages.push_back(&copy);
  }
  block.uv = &blockView;
}

}  // namespace scenes
