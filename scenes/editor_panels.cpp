#include "scenes/editor_panels.h"

#include <array>
#include <stdexcept>
#include <string>

#include "editor/default_camera.h"
#include "engine/ui/list_layout.h"
#include "menu/load_menu.h"
#include "scenes/widgets.h"
#include "ui/model_marks.h"

namespace scenes {

using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vec2;
using nlohmann::json;

Program::UI::PalitraPanel& buildToolPanel(Scene& scene, Transform& canvas, const json& config,
                                          const Assets& assets) {
  float tool = config.at("buttonSize").get<float>();
  float margin = config.at("margin").get<float>();
  float slotSize = config.at("slotSize").get<float>();
  int slotCount = config.at("slotCount").get<int>();

  GameObject& root = makeRect(scene, canvas, "ToolPanel", Place::fill());
  auto& panel = root.addComponent<Program::UI::PalitraPanel>();
  panel.palitraDataBase = assets.palettes();

  // The tools, undo and redo, the picker, the palettes and the view's reset in a column at the
  // left below the menu bar, two columns or more when the screen is too low for one.
  float top = config.at("top").get<float>();
  Transform& column = makeImage(scene, root.transform(), "ToolColumn",
                                Place::at({0, 1}, {margin, -top}, {}), style::kPanel)
                          .transform();
  auto& columnLayout = column.gameObject().addComponent<engine::ui::ListLayout>();
  columnLayout.flow = engine::ui::ListLayout::Flow::ColumnsFirst;
  columnLayout.cellSize = {tool, tool};
  columnLayout.spacing = margin;
  columnLayout.padding = margin;
  columnLayout.reservedHeight = config.at("reservedHeight").get<float>();
  auto toolButton = [&](const char* name, const char* icon, engine::ui::Image*& on,
                        engine::ui::Image*& off) {
    auto& button = makeButton(scene, column, name, Place::fill(), style::kClear);
    on = &makeImage(scene, button.transform(), std::string(name) + "On", Place::fill(),
                    style::kButtonOn);
    off = &makeImage(scene, button.transform(), std::string(name) + "Off", Place::fill(),
                     style::kButton);
    makePicture(scene, button.transform(), std::string(name) + "Icon", Place::fill(tool * 0.12f),
                assets.icon(icon));
    return &button;
  };
  panel.paint = toolButton("Paint", "brush", panel.paintOn, panel.paintOff);
  panel.takeColor = toolButton("TakeColor", "eyedropper", panel.takeColorOn, panel.takeColorOff);
  panel.fillColor = toolButton("FillColor", "fill", panel.fillColorOn, panel.fillColorOff);
  panel.erase = toolButton("Erase", "eraser", panel.eraseOn, panel.eraseOff);
  panel.mirror = toolButton("Mirror", "mirror", panel.mirrorOn, panel.mirrorOff);
  panel.backHistory =
      &makeIconButton(scene, column, "BackHistory", Place::fill(), assets.icon("undo"));
  panel.nextHistory =
      &makeIconButton(scene, column, "NextHistory", Place::fill(), assets.icon("redo"));
  panel.openPicker =
      &makeIconButton(scene, column, "OpenPicker", Place::fill(), assets.icon("picker"));
  panel.openPalitras =
      &makeIconButton(scene, column, "OpenPalitras", Place::fill(), assets.icon("palettes"));
  auto& reset =
      makeIconButton(scene, column, "ResetCamera", Place::fill(), assets.icon("reset_camera"));
  reset.gameObject().addComponent<Program::Editor::DefaultCamera>().button = &reset;

  // The colour slots along the bottom, in one row or, on a narrow screen, in two; the marker on
  // the selected one.
  Transform& slots = makeImage(scene, root.transform(), "Slots",
                               Place::at({0.5f, 0}, {0, margin}, {}), style::kPanel)
                         .transform();
  auto& slotLayout = slots.gameObject().addComponent<engine::ui::ListLayout>();
  slotLayout.flow = engine::ui::ListLayout::Flow::EvenRows;
  slotLayout.cellSize = {slotSize, slotSize};
  slotLayout.spacing = margin;
  slotLayout.padding = margin;
  for (int i = 0; i < slotCount; ++i) {
    auto& button =
        makeButton(scene, slots, "Slot" + std::to_string(i), Place::fill(), {1, 1, 1, 1});
    auto& slot = button.gameObject().addComponent<Program::UI::ColorItem>();
    slot.button = &button;
    slot.image = button.gameObject().getComponent<engine::ui::Image>();
    panel.colorItems.push_back(&slot);
  }
  // The marker rides on the selected slot (as its child), so it is not one of the cells.
  panel.pointTake =
      &makePicture(scene, panel.colorItems.front()->transform(), "SlotMarker",
                   Place::at({0.5f, 0.5f}, {}, {slotSize + margin, slotSize + margin}),
                   assets.texture("textures/slot_marker.png"))
           .transform();
  return panel;
}

Program::UI::MenuPanel& buildMenuPanel(Scene& scene, Transform& canvas, const json& config,
                                       const Assets& assets) {
  float width = config.at("buttonWidth").get<float>();
  float height = config.at("buttonHeight").get<float>();
  float margin = config.at("margin").get<float>();
  GameObject& bar =
      makeImage(scene, canvas, "MenuPanel",
                {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, height + 2 * margin}}, style::kPanel)
          .gameObject();
  auto& menu = bar.addComponent<Program::UI::MenuPanel>();
  struct Entry {
    const char* name;
    const char* icon;
    engine::ui::Button* Program::UI::MenuPanel::*field;
  };
  using M = Program::UI::MenuPanel;
  const std::array<Entry, 6> entries{{{"SaveFile", "save", &M::buttonSaveFile},
                                      {"LoadFile", "load", &M::buttonLoadFile},
                                      {"NewFile", "new", &M::buttonNewFile},
                                      {"EditPlayer", "skin", &M::buttonEditPlayer},
                                      {"EditItem", "item", &M::buttonEditItem},
                                      {"EditBlock", "block", &M::buttonEditBlock}}};
  for (int i = 0; i < 6; ++i) {
    // The file buttons, then a gap, then the model buttons.
    float x = margin + static_cast<float>(i) * (width + margin) + (i >= 3 ? margin * 2 : 0);
    menu.*entries[i].field = &makeIconButton(
        scene, bar.transform(), entries[i].name,
        {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, {width, height}}, assets.icon(entries[i].icon));
  }
  // The way back to the main menu at the far right of the bar.
  auto& home =
      makeIconButton(scene, bar.transform(), "LoadMenu",
                     Place::at({1, 0.5f}, {-margin, 0}, {height, height}), assets.icon("back"));
  home.gameObject().addComponent<Program::UI::LoadMenu>().loadMenu = &home;
  return menu;
}

Program::UI::BodyPanel& buildBodyPanel(Scene& scene, Transform& canvas, const json& config,
                                       const json& texts, const Assets& assets) {
  float cell = config.at("buttonSize").get<float>();
  float gap = config.at("margin").get<float>();
  // A column at the right below the menu bar, two or more when the screen is too low for one.
  float top = config.at("top").get<float>();
  GameObject& grid =
      makeImage(scene, canvas, "BodyPanel", Place::at({1, 1}, {-gap, -top}, {}), style::kPanel)
          .gameObject();
  auto& layout = grid.addComponent<engine::ui::ListLayout>();
  layout.flow = engine::ui::ListLayout::Flow::ColumnsFirst;
  layout.cellSize = {cell, cell};
  layout.spacing = gap;
  layout.padding = gap;
  layout.reservedHeight = config.at("reservedHeight").get<float>();
  auto& panel = grid.addComponent<Program::UI::BodyPanel>();
  struct Part {
    const char* name;
    const char* icon;
    engine::ui::Button* Program::UI::BodyPanel::*button;
    engine::ui::Image* Program::UI::BodyPanel::*marker;
  };
  using B = Program::UI::BodyPanel;
  // As the figure faces the user: its right arm and leg first, at the left of the icon.
  const std::array<Part, 6> parts{{
      {"HeadButton", "head", &B::headButton, &B::headImage},
      {"BodyButton", "body", &B::bodyButton, &B::bodyImage},
      {"RHandButton", "right_arm", &B::rhandButton, &B::rhandImage},
      {"LHandButton", "left_arm", &B::lhandButton, &B::lhandImage},
      {"RFutButton", "right_leg", &B::rfutButton, &B::rfutImage},
      {"LFutButton", "left_leg", &B::lfutButton, &B::lfutImage},
  }};
  // While a part is hidden its button wears a struck-through eye.
  auto hiddenMarker = [&](engine::ui::Button& button, const std::string& name) {
    auto& marker = makeImage(scene, button.transform(), name + "Hidden", Place::fill(),
                             {0.05f, 0.05f, 0.07f, 0.75f});
    marker.raycastTarget = false;
    makePicture(scene, marker.transform(), name + "HiddenIcon", Place::fill(cell * 0.18f),
                assets.icon("hidden"));
    return &marker;
  };
  // The figure on the part icons has the skin's arms.
  auto bothArms = [&](engine::ui::Image& image, const std::string& classic,
                      const std::string& slim) {
    panel.armsPictures.push_back({&image, {assets.icon(classic), assets.icon(slim)}});
  };
  for (const Part& part : parts) {
    auto& button =
        makeIconButton(scene, grid.transform(), part.name, Place::fill(), assets.icon(part.icon));
    panel.*part.button = &button;
    panel.*part.marker = hiddenMarker(button, part.name);
    bothArms(*button.transform().find(std::string(part.name) + "Icon")
                  ->gameObject()
                  .getComponent<engine::ui::Image>(),
             part.icon, std::string(part.icon) + "_slim");
  }
  // The layer button's icon says which of its three states it is in.
  panel.layerDownButton =
      &makeButton(scene, grid.transform(), "LayerButton", Place::fill(), style::kButton);
  const std::array<std::pair<const char*, const char*>, 3> layerIcons{
      {{"LayerButtonBoth", "layer"},
       {"LayerButtonOuter", "layer_outer"},
       {"LayerButtonInner", "layer_inner"}}};
  for (std::size_t i = 0; i < layerIcons.size(); ++i) {
    panel.layerImages[i] = &addButtonIcon(scene, *panel.layerDownButton, layerIcons[i].first,
                                          assets.icon(layerIcons[i].second));
  }
  // The arms switch: the figure with the skin's arms lit, and their name below it.
  Bilingual classic = Bilingual::from(texts.at("classicArms"));
  Bilingual slim = Bilingual::from(texts.at("slimArms"));
  panel.armsNames = {Program::Message{classic.russian, classic.english},
                     Program::Message{slim.russian, slim.english}};
  CaptionedButton arms = makeCaptionedIconButton(scene, grid.transform(), "ArmsButton",
                                                 Place::fill(), cell, assets.icon("arms_classic"),
                                                 classic);
  bothArms(*arms.icon, "arms_classic", "arms_slim");
  panel.armsButton = arms.button;
  panel.armsLabel = arms.caption->gameObject().getComponent<Program::UI::EditText>();
  panel.openUV =
      &makeIconButton(scene, grid.transform(), "UVButton", Place::fill(), assets.icon("uv"));
  panel.renderButton = &makeIconButton(scene, grid.transform(), "PreviewButton", Place::fill(),
                                       assets.icon("preview"));
  return panel;
}

void markCurrentModel(Scene& scene, const Program::UI::MenuPanel& menu,
                      const Program::UI::BodyPanel& body) {
  auto& marks = scene.createObject("ModelMarks").addComponent<Program::UI::ModelMarks>();
  auto face = [](engine::ui::Button* button) {
    return button->gameObject().getComponent<engine::ui::Image>();
  };
  marks.modelFaces = {face(menu.buttonEditPlayer), face(menu.buttonEditItem),
                      face(menu.buttonEditBlock)};
  marks.plainFace = style::kButton;
  marks.markedFace = style::kButtonOn;
  for (engine::ui::Button* button :
       {body.headButton, body.bodyButton, body.rhandButton, body.lhandButton, body.rfutButton,
        body.lfutButton, body.layerDownButton, body.armsButton}) {
    auto& dimmer = makeImage(scene, button->transform(), button->gameObject().name() + "Dim",
                             Place::fill(), {0.10f, 0.11f, 0.14f, 0.7f});
    dimmer.raycastTarget = false;
    dimmer.gameObject().setActive(false);
    marks.skinOnly.push_back({button, &dimmer.gameObject()});
  }
}

engine::Transform& buildCentreRoom(Scene& scene, Transform& canvas,
                                   const Program::UI::MenuPanel& menu,
                                   const Program::UI::BodyPanel& body,
                                   const Program::UI::PalitraPanel& tools, float margin) {
  auto rectOf = [](const engine::GameObject& object) {
    return object.getComponent<engine::ui::RectTransform>();
  };
  auto child = [](const Transform& parent, const char* name) -> const GameObject& {
    const Transform* found = parent.find(name);
    if (found == nullptr)
      throw std::logic_error(std::string("the tool panel has no ") + name + " to leave room for");
    return found->gameObject();
  };
  GameObject& room = makeRect(scene, canvas, "CentreRoom", Place::fill());
  auto& fit = room.addComponent<engine::ui::FitBetween>();
  const Transform& toolRoot = tools.transform();
  fit.left = {rectOf(child(toolRoot, "ToolColumn"))};
  fit.bottom = {rectOf(child(toolRoot, "Slots"))};
  fit.top = {rectOf(menu.gameObject())};
  fit.right = {rectOf(body.gameObject())};
  fit.margin = margin;
  return room.transform();
}

}  // namespace scenes
