/*
 * Builds the editor's tool panel, menu bar and body panel and the parts that depend on them,
 * taking sizes from JSON and handing the made buttons and images to components through their
 * fields. The order of calls matters: the body panel comes before the tool panel, whose slots keep
 * clear of it, and the tool choices, model marks and centre room come after the panels they read.
 * Object names are also keys, since several children are found again by name. The functions only
 * wire things up; reacting to presses is left to the components.
 */
#include "scenes/editor_panels.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "editor/default_camera.h"
#include "engine/ui/list_layout.h"
#include "menu/load_menu.h"
#include "palettes/tool_families.h"
#include "program/brush_size.h"
#include "scenes/widgets.h"
#include "ui/model_marks.h"

namespace scenes {

using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vec2;
using nlohmann::json;

// The body panel is needed only for its rectangle, which the row of slots keeps to the left of.
// The tool panel itself fills the canvas; its visible parts are the "Slots" and "ToolColumn"
// children, and buildCentreRoom looks both up by those names.
Program::UI::PalitraPanel& buildToolPanel(Scene& scene, Transform& canvas, const json& config,
                                          const Assets& assets,
                                          const Program::UI::BodyPanel& body) {
  float tool = config.at("buttonSize").get<float>();
  float margin = config.at("margin").get<float>();
  float slotSize = config.at("slotSize").get<float>();
  // Must be at least 1, because the marker below is made as a child of the first slot.
  int slotCount = config.at("slotCount").get<int>();

  GameObject& root = makeRect(scene, canvas, "ToolPanel", Place::fill());
  auto& panel = root.addComponent<Program::UI::PalitraPanel>();
  panel.palitraDataBase = assets.palettes();

  // The colour slots along the bottom between the picker and the palettes, in one row or, on a
  // narrow screen, in two, centred, or left of the body panel where they would meet; the marker on
  // the selected one.
  Transform& slots = makeImage(scene, root.transform(), "Slots",
                               Place::at({0.5f, 0}, {0, margin}, {}), style::kPanel)
                         .transform();
  auto& slotLayout = slots.gameObject().addComponent<engine::ui::ListLayout>();
  slotLayout.flow = engine::ui::ListLayout::Flow::EvenRows;
  slotLayout.cellSize = {slotSize, slotSize};
  slotLayout.spacing = margin;
  slotLayout.padding = margin;
  slotLayout.leftOf = body.gameObject().getComponent<engine::ui::RectTransform>();
  // The picker first and the palettes last, the colours between them.
  panel.openPicker =
      &makeIconButton(scene, slots, "OpenPicker", Place::fill(), assets.icon("picker"));
  // The slots are pushed in the order they are made, so colorItems[0] is "Slot0", the one next to
  // the picker.
  for (int i = 0; i < slotCount; ++i) {
    auto& button =
        makeButton(scene, slots, "Slot" + std::to_string(i), Place::fill(), {1, 1, 1, 1});
    auto& slot = button.gameObject().addComponent<Program::UI::ColorItem>();
    slot.button = &button;
    slot.image = button.gameObject().getComponent<engine::ui::Image>();
    panel.colorItems.push_back(&slot);
  }
  panel.openPalitras =
      &makeIconButton(scene, slots, "OpenPalitras", Place::fill(), assets.icon("palettes"));
  // The marker rides on the selected slot (as its child), so it is not one of the cells.
  panel.pointTake =
      &makePicture(scene, panel.colorItems.front()->transform(), "SlotMarker",
                   Place::at({0.5f, 0.5f}, {}, {slotSize + margin, slotSize + margin}),
                   assets.texture("textures/slot_marker.png"))
           .transform();

  // The tools, undo and redo and the view's reset in a column at the left below the menu bar,
  // above the slots, two columns or more when the screen is too low for one, read row by row.
  float top = config.at("top").get<float>();
  Transform& column = makeImage(scene, root.transform(), "ToolColumn",
                                Place::at({0, 1}, {margin, -top}, {}), style::kPanel)
                          .transform();
  auto& columnLayout = column.gameObject().addComponent<engine::ui::ListLayout>();
  columnLayout.cellSize = {tool, tool};
  columnLayout.spacing = margin;
  columnLayout.padding = margin;
  // Needs the slots' rectangle, which is why the slots are built before this column.
  columnLayout.above = slots.gameObject().getComponent<engine::ui::RectTransform>();
  columnLayout.flow = engine::ui::ListLayout::Flow::EvenColumns;
  struct ToolButton {
    engine::ui::Button* button;
    engine::ui::Image* icon;
  };
  // Makes a tool button as a clear face with three layers on it: the "On" face, the "Off" face and
  // the icon last. The on and off parameters are references to the panel's own pointers, so the
  // call fills those fields directly, while the button and icon are returned for the caller to
  // place. Both faces are made visible here; choosing between them is not done in this function.
  auto toolButton = [&](const char* name, const char* icon, engine::ui::Image*& on,
                        engine::ui::Image*& off) {
    auto& button = makeButton(scene, column, name, Place::fill(), style::kClear);
    on = &makeImage(scene, button.transform(), std::string(name) + "On", Place::fill(),
                    style::kButtonOn);
    off = &makeImage(scene, button.transform(), std::string(name) + "Off", Place::fill(),
                     style::kButton);
    auto& picture = makePicture(scene, button.transform(), std::string(name) + "Icon",
                                Place::fill(tool * 0.12f), assets.icon(icon));
    return ToolButton{&button, &picture};
  };
  // In reading order, the same at every size: the painting tools by family, the way back to the
  // tool before, the mirror, then undo and redo and the view.
  ToolButton paint = toolButton("Paint", "brush", panel.paintOn, panel.paintOff);
  ToolButton shade = toolButton("Shade", "lighten", panel.shadeOn, panel.shadeOff);
  ToolButton erase = toolButton("Erase", "eraser", panel.eraseOn, panel.eraseOff);
  ToolButton fill = toolButton("FillColor", "fill", panel.fillColorOn, panel.fillColorOff);
  ToolButton pick = toolButton("TakeColor", "eyedropper", panel.takeColorOn, panel.takeColorOff);
  panel.paint = paint.button;
  panel.shade = shade.button;
  panel.erase = erase.button;
  panel.fillColor = fill.button;
  panel.takeColor = pick.button;

  // Sits on the same object as the PalitraPanel, because buildToolChoices gets it from there.
  auto& families = root.addComponent<Program::UI::ToolFamilies>();
  families.plainFace = style::kButton;
  families.markedFace = style::kButtonOn;
  auto& previous = makeIconButton(scene, column, "PreviousTool", Place::fill(),
                                  assets.icon("previous_tool"));
  families.previousTool = &previous;
  // The tool before, large, over the two arrows drawn small in the corner.
  auto* arrows = previous.transform().find("PreviousToolIcon");
  // The anchors shrink the arrows to 40% of the button's width and height, in its lower right
  // corner.
  if (auto* arrowsRect = arrows->gameObject().getComponent<engine::ui::RectTransform>()) {
    arrowsRect->anchorMin = {0.55f, 0.05f};
    arrowsRect->anchorMax = {0.95f, 0.45f};
  }
  // Spans 62% of the button each way, toward its upper left. The brush is only the picture it
  // starts with.
  families.previousIcon = &makePicture(scene, previous.transform(), "PreviousToolTool",
                                       Place{{0.08f, 0.3f}, {0.7f, 0.92f}, {0.5f, 0.5f}, {}, {}},
                                       assets.icon("brush"));
  using I = Program::Editor::Instrument;
  // Puts a small square with the brush size on a tool button and returns its label, which the
  // family keeps as sizeLabel. The square is 36% of the button, so 18 on a button of 50, and the
  // text starts as "1".
  auto sizeBadge = [&](const ToolButton& button, const std::string& name) {
    float badge = tool * 0.36f;
    auto& back = makeImage(scene, button.button->transform(), name + "SizeBadge",
                           Place::at({1, 0}, {-badge / 2 - 1, badge / 2 + 1}, {badge, badge}),
                           style::kDialog);
    // Lets presses on the badge through to the tool button beneath.
    back.raycastTarget = false;
    return &makeLabel(scene, back.transform(), name + "Size", Place::fill(), "1", badge * 0.8f);
  };
  // Each entry holds the button, its tools, their icons, the picture on the button and the size
  // label. Tools and icons run in parallel, since buildToolChoices takes the icon at a tool's
  // index, so a tool added to one list needs its icon at the same place in the other. A null label
  // means that the family has no brush size.
  families.families = {
      {paint.button, {I::Paint}, {assets.icon("brush")}, paint.icon, sizeBadge(paint, "Paint")},
      {shade.button,
       {I::Lighten, I::Darken, I::Noise},
       {assets.icon("lighten"), assets.icon("darken"), assets.icon("noise")},
       shade.icon,
       sizeBadge(shade, "Shade")},
      {erase.button, {I::Erase}, {assets.icon("eraser")}, erase.icon, sizeBadge(erase, "Erase")},
      {fill.button,
       {I::FillColor, I::Replace},
       {assets.icon("fill"), assets.icon("replace")},
       fill.icon,
       nullptr},
      {pick.button, {I::TakeColor}, {assets.icon("eyedropper")}, pick.icon, nullptr},
  };
  // Made after the families so that it follows PreviousTool in the column; the layout's cells
  // follow the order in which the children are made.
  panel.mirror = toolButton("Mirror", "mirror", panel.mirrorOn, panel.mirrorOff).button;
  panel.backHistory =
      &makeIconButton(scene, column, "BackHistory", Place::fill(), assets.icon("undo"));
  panel.nextHistory =
      &makeIconButton(scene, column, "NextHistory", Place::fill(), assets.icon("redo"));
  auto& reset =
      makeIconButton(scene, column, "ResetCamera", Place::fill(), assets.icon("reset_camera"));
  // The reset button carries its own DefaultCamera component, so the panel holds no pointer to it.
  reset.gameObject().addComponent<Program::Editor::DefaultCamera>().button = &reset;

  return panel;
}

// The bar is anchored to both upper corners and so stretches with the canvas; its height is one
// button and a margin above and below, 48 for a height of 40 and a margin of 4.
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
  // Ties a button's object name and icon to the MenuPanel field that receives it.
  struct Entry {
    const char* name;
    const char* icon;
    engine::ui::Button* Program::UI::MenuPanel::*field;
  };
  using M = Program::UI::MenuPanel;
  // The order is the order on the bar, and the loop puts its gap before index 3, so the three file
  // buttons must stay first.
  const std::array<Entry, 6> entries{{{"SaveFile", "save", &M::buttonSaveFile},
                                      {"LoadFile", "load", &M::buttonLoadFile},
                                      {"NewFile", "new", &M::buttonNewFile},
                                      {"EditPlayer", "skin", &M::buttonEditPlayer},
                                      {"EditItem", "item", &M::buttonEditItem},
                                      {"EditBlock", "block", &M::buttonEditBlock}}};
  // With a width of 40 and a margin of 4 the buttons start at 4, 48 and 92, then at 144, 188 and
  // 232: the step is 44, and the last three are moved on by two more margins. The 6 must match the
  // size of entries.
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
                                       const Assets& assets) {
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
  // Ties a part's object name and icon to the two BodyPanel fields that receive its button and its
  // hidden marker.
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
    // The marker covers the whole button, so it has to let presses through, or the button of a
    // hidden part could not be pressed.
    marker.raycastTarget = false;
    makePicture(scene, marker.transform(), name + "HiddenIcon", Place::fill(cell * 0.18f),
                assets.icon("hidden"));
    return &marker;
  };
  // The figure on the part icons has the skin's arms.
  auto bothArms = [&](engine::ui::Image& image, const std::string& classic,
                      const std::string& slim) {
    // The classic icon comes first and the slim one second, the order the skin's own pairs have in
    // editor_models.cpp.
    panel.armsPictures.push_back({&image, {assets.icon(classic), assets.icon(slim)}});
  };
  for (const Part& part : parts) {
    auto& button =
        makeIconButton(scene, grid.transform(), part.name, Place::fill(), assets.icon(part.icon));
    panel.*part.button = &button;
    panel.*part.marker = hiddenMarker(button, part.name);
    // Finds the picture that makeIconButton made, by the part's name plus "Icon". The slim icon's
    // name is derived too: "right_arm" pairs with "right_arm_slim", so every part icon, even the
    // head's, needs a "_slim" partner among the icons.
    bothArms(*button.transform().find(std::string(part.name) + "Icon")
                  ->gameObject()
                  .getComponent<engine::ui::Image>(),
             part.icon, std::string(part.icon) + "_slim");
  }
  // The layer button's icon says which of its three states it is in.
  panel.layerDownButton =
      &makeButton(scene, grid.transform(), "LayerButton", Place::fill(), style::kButton);
  // The index is the state: 0 for both layers, 1 for the outer and 2 for the inner. layerImages is
  // filled in this order, so moving an entry changes which picture stands for which state.
  const std::array<std::pair<const char*, const char*>, 3> layerIcons{
      {{"LayerButtonBoth", "layer"},
       {"LayerButtonOuter", "layer_outer"},
       {"LayerButtonInner", "layer_inner"}}};
  // All three pictures lie on the same button, and the panel gets a pointer to each of them.
  for (std::size_t i = 0; i < layerIcons.size(); ++i) {
    panel.layerImages[i] = &addButtonIcon(scene, *panel.layerDownButton, layerIcons[i].first,
                                          assets.icon(layerIcons[i].second));
  }
  // The arms switch: the figure with the skin's arms lit; its tip names both kinds.
  panel.armsButton =
      &makeButton(scene, grid.transform(), "ArmsButton", Place::fill(), style::kButton);
  bothArms(addButtonIcon(scene, *panel.armsButton, "ArmsButtonIcon", assets.icon("arms_classic")),
           "arms_classic", "arms_slim");
  panel.openUV =
      &makeIconButton(scene, grid.transform(), "UVButton", Place::fill(), assets.icon("uv"));
  panel.renderButton = &makeIconButton(scene, grid.transform(), "PreviewButton", Place::fill(),
                                       assets.icon("preview"));
  return panel;
}

// Gives the tool families their strips of choices: a row of tools, a row of brush sizes, or both.
// It must run after buildToolPanel, whose ToolFamilies it reads and completes; the families are
// taken by reference so that choices and choiceButtons are stored in the component itself.
void buildToolChoices(Scene& scene, Transform& canvas, Program::UI::PalitraPanel& tools,
                      const json& config) {
  float cell = config.at("buttonSize").get<float>();
  float margin = config.at("margin").get<float>();
  auto* families = tools.gameObject().getComponent<Program::UI::ToolFamilies>();
  for (auto& family : families->families) {
    bool tooled = family.tools.size() > 1;
    bool sized = family.sizeLabel != nullptr;
    // A family with one tool and no size has nothing to choose and gets no strip. Of those made
    // above, Paint and Erase get sizes, Shade gets tools and sizes, FillColor gets tools, and
    // TakeColor is skipped.
    if (!tooled && !sized) continue;
    const std::string name = family.button->gameObject().name() + "Choices";
    // The strip is as wide as its longer row, so a row that is absent counts as 0.
    int columns = std::max(tooled ? static_cast<int>(family.tools.size()) : 0,
                           sized ? Program::Editor::BrushSize::kLargest : 0);
    int rows = (tooled ? 1 : 0) + (sized ? 1 : 0);
    // One margin, then a cell and a margin for each column and row. For FillColor's two tools in
    // one row, a cell of 40 and a margin of 4 give 4 + 2 × 44 = 92 by 4 + 44 = 48.
    Vec2 size{margin + static_cast<float>(columns) * (cell + margin),
              margin + static_cast<float>(rows) * (cell + margin)};
    // The position given here is only a start; BesideRect is told below which button the strip
    // belongs to.
    auto& strip = makeImage(scene, canvas, name, Place::at({0, 0}, {}, size), style::kDialog);
    auto& beside = strip.gameObject().addComponent<engine::ui::BesideRect>();
    beside.other = family.button->gameObject().getComponent<engine::ui::RectTransform>();
    // Clear of the whole column: beside a button of its first column they would hide the second.
    beside.clear =
        family.button->transform().parent()->gameObject().getComponent<engine::ui::RectTransform>();
    beside.margin = margin;
    family.choices = &strip.gameObject();
    // Measures from the strip's upper left corner, so y goes negative downward. With a cell of 40
    // and a margin of 4, row 1 and column 2 give x = 4 + 2 × 44 = 92 and y = -4 - 44 = -48.
    auto place = [&](int row, int column) {
      return Place{{0, 1},
                   {0, 1},
                   {0, 1},
                   {margin + static_cast<float>(column) * (cell + margin),
                    -margin - static_cast<float>(row) * (cell + margin)},
                   {cell, cell}};
    };
    // The row for the sizes: it stays 0 without tools and becomes 1 below a row of tools, in step
    // with the rows counted for the strip's height.
    int row = 0;
    if (tooled) {
      for (std::size_t t = 0; t < family.tools.size(); ++t) {
        auto& button = makeButton(scene, strip.transform(),
                                  name + "Tool" + std::to_string(t), place(0, static_cast<int>(t)),
                                  style::kButton);
        addButtonIcon(scene, button, button.gameObject().name() + "Icon", family.icons[t]);
        // A size of 0 marks this as a choice of tool; the size buttons below carry
        // Instrument::None and their size instead.
        family.choiceButtons.push_back({&button, family.tools[t], 0});
      }
      row = 1;
    }
    if (sized) {
      // Sizes count from 1 and columns from 0, hence n - 1 for the place.
      for (int n = 1; n <= Program::Editor::BrushSize::kLargest; ++n) {
        auto& button = makeButton(scene, strip.transform(), name + "Size" + std::to_string(n),
                                  place(row, n - 1), style::kButton);
        // A square of n texels: the size as the brush paints it.
        float texel = cell * 0.18f;
        // Each texel is 18% of the cell, so size 3 in a cell of 50 is 27 wide. Five texels take
        // 90% of the button; a sixth would reach past its edges.
        auto& square = makeImage(scene, button.transform(), button.gameObject().name() + "Square",
                                 Place::at({0.5f, 0.5f}, {},
                                           {texel * static_cast<float>(n), texel * static_cast<float>(n)}),
                                 style::kText);
        square.raycastTarget = false;
        family.choiceButtons.push_back({&button, Program::Editor::Instrument::None, n});
      }
    }
  }
}

// Collects what shows the current model: the faces of the three model buttons, and a dimmer for
// each button that concerns only the skin. It reads the buttons from both panels, so both must be
// built and their fields filled first.
void markCurrentModel(Scene& scene, const Program::UI::MenuPanel& menu,
                      const Program::UI::BodyPanel& body) {
  auto& marks = scene.createObject("ModelMarks").addComponent<Program::UI::ModelMarks>();
  auto face = [](engine::ui::Button* button) {
    return button->gameObject().getComponent<engine::ui::Image>();
  };
  // The faces go in as skin, item, block, so a new model button needs its place in this order.
  marks.modelFaces = {face(menu.buttonEditPlayer), face(menu.buttonEditItem),
                      face(menu.buttonEditBlock)};
  marks.plainFace = style::kButton;
  marks.markedFace = style::kButtonOn;
  // The UV and preview buttons are left out of the list, so they get no dimmer and are not among
  // the skin's own.
  for (engine::ui::Button* button :
       {body.headButton, body.bodyButton, body.rhandButton, body.lhandButton, body.rfutButton,
        body.lfutButton, body.layerDownButton, body.armsButton}) {
    auto& dimmer = makeImage(scene, button->transform(), button->gameObject().name() + "Dim",
                             Place::fill(), {0.10f, 0.11f, 0.14f, 0.7f});
    dimmer.raycastTarget = false;
    // Starts switched off, so the buttons look usable until ModelMarks is given a reason to dim
    // them.
    dimmer.gameObject().setActive(false);
    marks.skinOnly.push_back({button, &dimmer.gameObject()});
  }
}

// Makes the area between the panels: right of the tool column, above the slots, below the menu bar
// and left of the body panel. FitBetween gets the rectangles themselves and not their sizes at
// this moment, since those layouts can take more rows or columns as the screen changes.
engine::Transform& buildCentreRoom(Scene& scene, Transform& canvas,
                                   const Program::UI::MenuPanel& menu,
                                   const Program::UI::BodyPanel& body,
                                   const Program::UI::PalitraPanel& tools, float margin) {
  auto rectOf = [](const engine::GameObject& object) {
    return object.getComponent<engine::ui::RectTransform>();
  };
  auto child = [](const Transform& parent, const char* name) -> const GameObject& {
    const Transform* found = parent.find(name);
    // A renamed child stops the build here with its name in the message, instead of leaving a null
    // pointer to be followed.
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
