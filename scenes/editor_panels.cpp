#include "scenes/editor_panels.h"

#include <array>
#include <string>

#include "editor/default_camera.h"
#include "scenes/widgets.h"

namespace scenes {

using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vec2;
using nlohmann::json;

namespace {

// A cell of a column that runs down from the top of its parent.
Place columnCell(int row, float size, float margin) {
  return {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -(margin + static_cast<float>(row) * (size + margin))}, {size, size}};
}

}  // namespace

Program::UI::PalitraPanel& buildToolPanel(Scene& scene, Transform& canvas, const json& config,
                                          const Assets& assets) {
  float tool = config.at("buttonSize").get<float>();
  float margin = config.at("margin").get<float>();
  float slotSize = config.at("slotSize").get<float>();
  int slotCount = config.at("slotCount").get<int>();

  GameObject& root = makeRect(scene, canvas, "ToolPanel", Place::fill());
  auto& panel = root.addComponent<Program::UI::PalitraPanel>();
  panel.palitraDataBase = assets.palettes();

  // The tools, undo and redo, and the picker, in a column at the left.
  constexpr int kRows = 7;
  Transform& column = makeImage(scene, root.transform(), "ToolColumn",
                                Place::at({0, 0.5f}, {margin, 0},
                                          {tool + 2 * margin, kRows * (tool + margin) + margin}),
                                style::kPanel)
                          .transform();
  auto toolButton = [&](const char* name, const char* icon, int row, engine::ui::Image*& on,
                        engine::ui::Image*& off) {
    auto& button = makeButton(scene, column, name, columnCell(row, tool, margin), style::kClear);
    on = &makeImage(scene, button.transform(), std::string(name) + "On", Place::fill(), style::kButtonOn);
    off = &makeImage(scene, button.transform(), std::string(name) + "Off", Place::fill(), style::kButton);
    makePicture(scene, button.transform(), std::string(name) + "Icon", Place::fill(tool * 0.12f),
                assets.icon(icon));
    return &button;
  };
  panel.paint = toolButton("Paint", "brush", 0, panel.paintOn, panel.paintOff);
  panel.takeColor = toolButton("TakeColor", "eyedropper", 1, panel.takeColorOn, panel.takeColorOff);
  panel.fillColor = toolButton("FillColor", "fill", 2, panel.fillColorOn, panel.fillColorOff);
  panel.erase = toolButton("Erase", "eraser", 3, panel.eraseOn, panel.eraseOff);
  panel.backHistory = &makeIconButton(scene, column, "BackHistory", columnCell(4, tool, margin), assets.icon("undo"));
  panel.nextHistory = &makeIconButton(scene, column, "NextHistory", columnCell(5, tool, margin), assets.icon("redo"));
  panel.openPicker = &makeIconButton(scene, column, "OpenPicker", columnCell(6, tool, margin), assets.icon("picker"));

  // The colour slots along the bottom, with the marker on the selected one.
  float rowWidth = static_cast<float>(slotCount) * (slotSize + margin) + margin;
  Transform& slots = makeImage(scene, root.transform(), "Slots",
                               Place::at({0.5f, 0}, {0, margin}, {rowWidth, slotSize + 2 * margin}),
                               style::kPanel)
                         .transform();
  for (int i = 0; i < slotCount; ++i) {
    // Centred pivots: the marker sits at the selected slot's position.
    float x = margin + slotSize / 2 + static_cast<float>(i) * (slotSize + margin);
    auto& button = makeButton(scene, slots, "Slot" + std::to_string(i),
                              {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {x, 0}, {slotSize, slotSize}},
                              {1, 1, 1, 1});
    auto& slot = button.gameObject().addComponent<Program::UI::ColorItem>();
    slot.button = &button;
    slot.image = button.gameObject().getComponent<engine::ui::Image>();
    panel.colorItems.push_back(&slot);
  }
  panel.pointTake = &makePicture(scene, slots, "SlotMarker",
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
  GameObject& bar = makeImage(scene, canvas, "MenuPanel",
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
    menu.*entries[i].field = &makeIconButton(scene, bar.transform(), entries[i].name,
                                             {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {x, 0}, {width, height}},
                                             assets.icon(entries[i].icon));
  }
  return menu;
}

Program::UI::BodyPanel& buildBodyPanel(Scene& scene, Transform& canvas, const json& config,
                                       const Assets& assets) {
  float cell = config.at("buttonSize").get<float>();
  float gap = config.at("margin").get<float>();
  float side = 3 * (cell + gap) + gap;
  GameObject& grid = makeImage(scene, canvas, "BodyPanel", Place::at({1, 0.5f}, {-gap, 0}, {side, side}),
                               style::kPanel)
                         .gameObject();
  auto& panel = grid.addComponent<Program::UI::BodyPanel>();
  auto place = [&](int index) {
    float x = gap + static_cast<float>(index % 3) * (cell + gap);
    float y = -(gap + static_cast<float>(index / 3) * (cell + gap));
    return Place{{0, 1}, {0, 1}, {0, 1}, {x, y}, {cell, cell}};
  };
  struct Part {
    const char* name;
    const char* icon;
    engine::ui::Button* Program::UI::BodyPanel::*button;
    engine::ui::Image* Program::UI::BodyPanel::*marker;
  };
  using B = Program::UI::BodyPanel;
  // As the figure faces the user: its right arm and leg at the left.
  const std::array<Part, 6> parts{{
      {"HeadButton", "head", &B::headButton, &B::headImage},
      {"BodyButton", "body", &B::bodyButton, &B::bodyImage},
      {"RHandButton", "right_arm", &B::rhandButton, &B::rhandImage},
      {"LHandButton", "left_arm", &B::lhandButton, &B::lhandImage},
      {"RFutButton", "right_leg", &B::rfutButton, &B::rfutImage},
      {"LFutButton", "left_leg", &B::lfutButton, &B::lfutImage},
  }};
  for (int i = 0; i < 6; ++i) {
    auto& button = makeIconButton(scene, grid.transform(), parts[i].name, place(i), assets.icon(parts[i].icon));
    panel.*parts[i].button = &button;
    // While the part is hidden its button wears a struck-through eye.
    auto& marker = makeImage(scene, button.transform(), std::string(parts[i].name) + "Hidden",
                             Place::fill(), {0.05f, 0.05f, 0.07f, 0.75f});
    marker.raycastTarget = false;
    makePicture(scene, marker.transform(), std::string(parts[i].name) + "HiddenIcon",
                Place::fill(cell * 0.18f), assets.icon("hidden"));
    panel.*parts[i].marker = &marker;
  }
  panel.layerDownButton = &makeIconButton(scene, grid.transform(), "LayerButton", place(6), assets.icon("layer"));
  panel.openUV = &makeIconButton(scene, grid.transform(), "UVButton", place(7), assets.icon("uv"));
  panel.renderButton = &makeIconButton(scene, grid.transform(), "PreviewButton", place(8), assets.icon("preview"));
  return panel;
}

void buildResetButton(Scene& scene, Transform& canvas, const json& config, const Assets& assets) {
  float size = config.at("buttonSize").get<float>();
  float below = config.at("belowTop").get<float>();
  auto& reset = makeIconButton(scene, canvas, "ResetCamera", Place::at({1, 1}, {-8, -below}, {size, size}),
                               assets.icon("reset_camera"));
  reset.gameObject().addComponent<Program::Editor::DefaultCamera>().button = &reset;
}

}  // namespace scenes
