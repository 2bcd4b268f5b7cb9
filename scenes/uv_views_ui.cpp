#include "scenes/uv_views_ui.h"

#include <array>
#include <string>
#include <vector>

#include "editor/uv.h"
#include "editor/slim_gap_shade.h"
#include "editor/uv_guide.h"
#include "editor/uv_zoom.h"
#include "engine/ui/list_layout.h"
#include "scenes/widgets.h"

namespace scenes {

using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vec2;

namespace {

// The view's zoom and pan, and how its grid looks.
struct ZoomConfig {
  float maxZoom;
  float wheelFactor;
  float gridMinPixels;
};

// A view that takes the whole room: the close button and the grid switch in a strip along the
// top on a screen held upright and along the right side on a wide one, and beside it the content
// area, a clear rectangle that clips the zoomed picture. `content` is the zoomed object inside it,
// which shows the pictures at the largest size that fits when not zoomed.
template <class View>
View& makeView(Scene& scene, Transform& room, Program::UI::ProgramUI& programUI,
               const std::string& name, float margin, float button, const ZoomConfig& zoom,
               const Assets& assets, Transform*& content) {
  Dialog dialog = makeDialog(scene, room, name, {1e9f, 1e9f});
  auto& view = dialog.root->addComponent<View>();
  view.programUI = &programUI;
  view.basePanel = dialog.body;
  view.close = &makeIconButton(scene, *dialog.frame, name + "Close",
                               Place::at({1, 1}, {-margin, -margin}, {button, button}),
                               assets.icon("close"));
  auto& grid = makeButton(scene, *dialog.frame, name + "Grid",
                          Place::at({1, 1}, {}, {button, button}), style::kButton);
  auto& gridPlace = grid.gameObject().addComponent<engine::ui::OrientationLayout>();
  float next = 2 * margin + button;
  gridPlace.portrait = {{1, 1}, {1, 1}, {1, 1}, {-next, -margin}, {button, button}};
  gridPlace.landscape = {{1, 1}, {1, 1}, {1, 1}, {-margin, -next}, {button, button}};
  view.gridOn =
      &makeImage(scene, grid.transform(), name + "GridOn", Place::fill(), style::kButtonOn);
  view.gridOn->raycastTarget = false;
  makePicture(scene, grid.transform(), name + "GridIcon", Place::fill(button * 0.12f),
              assets.icon("grid"));
  view.grid = &grid;
  // The faces' outlines switch beside the grid's.
  auto& faces = makeButton(scene, *dialog.frame, name + "Faces",
                           Place::at({1, 1}, {}, {button, button}), style::kButton);
  auto& facesPlace = faces.gameObject().addComponent<engine::ui::OrientationLayout>();
  float after = 3 * margin + 2 * button;
  facesPlace.portrait = {{1, 1}, {1, 1}, {1, 1}, {-after, -margin}, {button, button}};
  facesPlace.landscape = {{1, 1}, {1, 1}, {1, 1}, {-margin, -after}, {button, button}};
  auto& guide = dialog.root->addComponent<Program::Editor::UVGuide>();
  guide.view = &view;
  guide.facesButton = &faces;
  guide.facesOn =
      &makeImage(scene, faces.transform(), name + "FacesOn", Place::fill(), style::kButtonOn);
  guide.facesOn->raycastTarget = false;
  makePicture(scene, faces.transform(), name + "FacesIcon", Place::fill(button * 0.12f),
              assets.icon("faces"));

  GameObject& area = makeRect(scene, *dialog.frame, name + "Content", Place::fill());
  auto& placement = area.addComponent<engine::ui::OrientationLayout>();
  float strip = button + 2 * margin;
  placement.portrait = {{0, 0}, {1, 1}, {0.5f, 0}, {0, margin}, {-2 * margin, -strip - margin}};
  placement.landscape = {{0, 0}, {1, 1}, {0, 0.5f}, {margin, 0}, {-strip - margin, -2 * margin}};
  area.addComponent<engine::ui::Mask>();
  GameObject& zoomed = makeRect(scene, area.transform(), name + "Zoom", Place::fill());
  auto& zoomer = zoomed.addComponent<Program::Editor::UVZoom>();
  zoomer.area = area.getComponent<engine::ui::RectTransform>();
  zoomer.maxZoom = zoom.maxZoom;
  zoomer.wheelFactor = zoom.wheelFactor;
  zoomer.gridMinPixels = zoom.gridMinPixels;
  view.zoom = &zoomer;
  content = &zoomed.transform();
  return view;
}

// The guide's pictures, the frame it puts round the texel under the mouse, and the line that
// names what lies under the pointer, over the view's content area; made after the pictures so
// that they stand over them.
void finishGuide(Scene& scene, Program::Editor::UV& view,
                 std::vector<engine::ui::Image*> pictures, const nlohmann::json& config) {
  float margin = config.at("margin").get<float>() / 2;
  const nlohmann::json& names = config.at("places");
  auto& guide = *view.gameObject().getComponent<Program::Editor::UVGuide>();
  guide.pictures = std::move(pictures);
  auto colour = [&](const char* key) {
    const auto& c = config.at(key);
    return engine::Color{c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>(),
                         c.at(3).get<float>()};
  };
  guide.innerLine = colour("innerLine");
  guide.outerLine = colour("outerLine");
  guide.lineWidth = config.at("lineWidth").get<float>();
  for (const auto& [key, words] : names.items()) {
    guide.names[key] = {words.at("russian").get<std::string>(),
                        words.at("english").get<std::string>()};
  }
  const std::string name = view.gameObject().name();
  auto& mark = makeRect(scene, guide.pictures.front()->transform(), name + "TexelMark",
                        Place::fill());
  float thick = config.at("markWidth").get<float>();
  engine::Color markColour = colour("markLine");
  auto side = [&](Vec2 lo, Vec2 hi, Vec2 pivot, Vec2 size) {
    auto& line = makeImage(scene, mark.transform(), name + "TexelMarkLine",
                           {lo, hi, pivot, {}, size}, markColour);
    line.raycastTarget = false;
  };
  side({0, 0}, {0, 1}, {1, 0.5f}, {thick, 2 * thick});
  side({1, 0}, {1, 1}, {0, 0.5f}, {thick, 2 * thick});
  side({0, 0}, {1, 0}, {0.5f, 1}, {2 * thick, thick});
  side({0, 1}, {1, 1}, {0.5f, 0}, {2 * thick, thick});
  guide.texelMark = &mark;
  Transform& area = view.zoom->area->transform();
  float height = config.at("placeHeight").get<float>();
  auto& backing = makeImage(scene, area, name + "PlaceBacking",
                            {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, height}}, style::kDialog);
  backing.raycastTarget = false;
  guide.placeBacking = &backing.gameObject();
  guide.placeLabel = &makeLabel(scene, backing.transform(), name + "Place", Place::fill(margin),
                                "", config.at("placeFontSize").get<float>());
  guide.placeLabel->wrap = true;  // two lines where a narrow view cannot take the name in one
}

// Lines between the texels of a sheet of the given size, for its zoom to show and size.
void addTexelGrid(Scene& scene, Program::Editor::UVZoom& zoom, engine::ui::Image& sheet,
                  engine::Vec2Int texels) {
  constexpr engine::Color kLine{0.08f, 0.08f, 0.10f, 0.55f};
  GameObject& grid =
      makeRect(scene, sheet.transform(), sheet.gameObject().name() + "Grid", Place::fill());
  auto line = [&](Vec2 anchorMin, Vec2 anchorMax) {
    auto& image = makeImage(scene, grid.transform(), "GridLine",
                            {anchorMin, anchorMax, {0.5f, 0.5f}, {}, {0, 0}}, kLine);
    image.raycastTarget = false;
    return image.rectTransform();
  };
  for (int i = 0; i <= texels.x; ++i) {
    float x = static_cast<float>(i) / static_cast<float>(texels.x);
    zoom.columnLines.push_back(line({x, 0}, {x, 1}));
  }
  for (int i = 0; i <= texels.y; ++i) {
    float y = static_cast<float>(i) / static_cast<float>(texels.y);
    zoom.rowLines.push_back(line({0, y}, {1, y}));
  }
  zoom.sheet = &sheet;
  zoom.grid = &grid;
}

// A picture of the texture over a checkerboard that shows where the texture is transparent. The
// picture's pivot is at its lower-left corner, as the view's touch mapping needs.
engine::ui::Image& makeSheet(Scene& scene, Transform& parent, const std::string& name,
                             const Place& place, const engine::TexturePtr& checker) {
  engine::ui::Image& board = makePicture(scene, parent, name + "Checker", place, checker);
  return makeImage(scene, board.transform(), name, {{0, 0}, {1, 1}, {0, 0}, {}, {}}, {1, 1, 1, 1});
}

// A square picture as large as the content area allows.
engine::ui::Image& makeFittedSheet(Scene& scene, Transform& content, const std::string& name,
                                   const engine::TexturePtr& checker) {
  engine::ui::Image& sheet = makeSheet(scene, content, name, Place::fill(), checker);
  sheet.transform().parent()->gameObject().addComponent<engine::ui::SizeToFit>().aspect = 1;
  return sheet;
}

// Over the skin's sheet, the texels that slim arms leave out, shaded while the skin has them.
void shadeSlimGaps(Scene& scene, Program::Editor::UV& view, engine::ui::Image& sheet,
                   Program::Editor::Skin& skin) {
  constexpr engine::Color kShade{0.05f, 0.05f, 0.07f, 0.8f};
  // On the view's root, which runs while the view is shut too.
  auto& shade = view.gameObject().addComponent<Program::Editor::SlimGapShade>();
  shade.skin = &skin;
  const float side = static_cast<float>(Program::Editor::kSkinSide);
  for (const Program::Editor::PixelRect& gap : Program::Editor::SlimArmGaps()) {
    // File rows run down, the sheet's anchors up.
    Vec2 low{static_cast<float>(gap.x) / side,
             1 - static_cast<float>(gap.y + gap.height) / side};
    Vec2 high{static_cast<float>(gap.x + gap.width) / side, 1 - static_cast<float>(gap.y) / side};
    auto& image = makeImage(scene, sheet.transform(), "SkinUVSlimGap", {low, high, {0, 0}, {}, {}},
                            kShade);
    image.raycastTarget = false;
    image.gameObject().setActive(false);
    shade.shades.push_back(&image.gameObject());
  }
}

}  // namespace

void buildUVViews(Scene& scene, Transform& room, Program::UI::ProgramUI& programUI,
                  Program::Editor::Skin& skin, Program::Editor::Item& item,
                  Program::Editor::Block& block, const nlohmann::json& config,
                  const Assets& assets) {
  float margin = config.at("margin").get<float>();
  float button = config.at("buttonSize").get<float>();
  ZoomConfig zoom{config.at("maxZoom").get<float>(), config.at("wheelFactor").get<float>(),
                  config.at("gridMinPixels").get<float>()};

  engine::TexturePtr fine = assets.texture("textures/checker_32.png");
  engine::TexturePtr coarse = assets.texture("textures/checker_8.png");
  fine->setFilterMode(engine::FilterMode::Point);
  coarse->setFilterMode(engine::FilterMode::Point);
  Transform* content = nullptr;
  auto& skinView = makeView<Program::Editor::UVSkin>(scene, room, programUI, "SkinUV", margin,
                                                     button, zoom, assets, content);
  skinView.image = &makeFittedSheet(scene, *content, "SkinUVPicture", fine);
  shadeSlimGaps(scene, skinView, *skinView.image, skin);
  addTexelGrid(scene, *skinView.zoom, *skinView.image, skin.GetSizeTexture());
  finishGuide(scene, skinView, {skinView.image}, config);
  skin.uv = &skinView;

  auto& itemView = makeView<Program::Editor::UVSkin>(scene, room, programUI, "ItemUV", margin,
                                                     button, zoom, assets, content);
  itemView.image = &makeFittedSheet(scene, *content, "ItemUVPicture", coarse);
  addTexelGrid(scene, *itemView.zoom, *itemView.image, item.GetSizeTexture());
  finishGuide(scene, itemView, {itemView.image}, config);
  item.uv = &itemView;

  // The block as an unfolded cube, four faces wide and three high: the front takes the touches,
  // the other faces show the same.
  auto& blockView = makeView<Program::Editor::UVBlock>(scene, room, programUI, "BlockUV", margin,
                                                       button, zoom, assets, content);
  GameObject& net = makeRect(scene, *content, "BlockUVNet", Place::fill());
  net.addComponent<engine::ui::SizeToFit>().aspect = 4.0f / 3.0f;
  auto at = [](int column, int row) {
    Vec2 lo{static_cast<float>(column) / 4, static_cast<float>(row) / 3};
    return Place{lo, lo + Vec2{0.25f, 1.0f / 3}, {0.5f, 0.5f}, {}, {}};
  };
  blockView.baseImage = &makeSheet(scene, net.transform(), "BlockUVFront", at(1, 1), coarse);
  const std::array<std::pair<const char*, Place>, 5> copies{{{"BlockUVTop", at(1, 2)},
                                                             {"BlockUVBottom", at(1, 0)},
                                                             {"BlockUVRight", at(0, 1)},
                                                             {"BlockUVLeft", at(2, 1)},
                                                             {"BlockUVBack", at(3, 1)}}};
  for (const auto& [name, place] : copies) {
    auto& copy = makeSheet(scene, net.transform(), name, place, coarse);
    copy.color = {0.8f, 0.8f, 0.8f, 1};  // a shade darker: only the front takes touches
    blockView.copyImages.push_back(&copy);
  }
  addTexelGrid(scene, *blockView.zoom, *blockView.baseImage, block.GetSizeTexture());
  std::vector<engine::ui::Image*> blockPictures{blockView.baseImage};
  blockPictures.insert(blockPictures.end(), blockView.copyImages.begin(),
                       blockView.copyImages.end());
  finishGuide(scene, blockView, blockPictures, config);
  block.uv = &blockView;
}

}  // namespace scenes
