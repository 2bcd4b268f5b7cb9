#include "scenes/editor_scene.h"

#include <array>
#include <string>

#include "editor/camera_move.h"
#include "editor/default_camera.h"
#include "editor/edit_model.h"
#include "editor/fill.h"
#include "editor/single_pixel_tools.h"
#include "engine/audio/audio_source.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "options/audio_controller.h"
#include "palettes/palitra_panel.h"
#include "scenes/box_mesh.h"
#include "scenes/color_picker_ui.h"
#include "scenes/sounds.h"
#include "scenes/widgets.h"
#include "ui/body_panel.h"
#include "ui/keyboard_shortcuts.h"
#include "ui/program_start.h"
#include "ui/program_ui.h"
#include "ui/menu_panel.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vec2;
using engine::Vec3;
using nlohmann::json;

constexpr Color kPanelColor{0.10f, 0.11f, 0.14f, 0.85f};
constexpr Color kButtonColor{0.26f, 0.28f, 0.34f, 1};
constexpr Color kButtonOnColor{0.95f, 0.71f, 0.20f, 1};
constexpr Color kMarkerColor{0.85f, 0.25f, 0.25f, 1};

// An object that shows a mesh with the model's texture and takes the tools' rays.
engine::MeshRenderer& makeModelPart(Scene& scene, Transform& parent, std::string name,
                                    engine::MeshPtr mesh) {
  GameObject& part = scene.createObject(std::move(name), &parent);
  part.setLayer(engine::Layers::nameToLayer("EditModel"));
  part.addComponent<engine::MeshFilter>().mesh = mesh;
  part.addComponent<engine::MeshCollider>().sharedMesh = mesh;
  return part.addComponent<engine::MeshRenderer>();
}

// The model's object, scaled from texels to world units, and its visible root below it.
template <class ModelType>
ModelType& makeModel(Scene& scene, Transform& parent, std::string name, const json& config,
                     const Assets& assets, Vec3 centreInTexels) {
  GameObject& object = scene.createObject(name, &parent);
  float scale = config.at("unitsPerTexel").get<float>();
  object.transform().setLocalScale({scale, scale, scale});
  object.transform().setLocalPosition(centreInTexels * -scale);
  auto& model = object.addComponent<ModelType>();
  model.defaultTexture = assets.texture(config.at("defaultTexture").get<std::string>());
  model.baseModel = &scene.createObject(name + "Model", &object.transform()).transform();
  return model;
}

Program::Editor::Skin& buildSkin(Scene& scene, Transform& parent, const json& config,
                                 const Assets& assets) {
  auto& skin = makeModel<Program::Editor::Skin>(scene, parent, "Skin", config, assets, {0, 16, 0});
  struct PartLayout {
    const char* upper;
    const char* lower;
    Vec3 min, max;
    int w, h, d;
    engine::Vec2Int inner, outer;
    float grow;
    Transform* Program::Editor::Skin::*upperField;
    Transform* Program::Editor::Skin::*lowerField;
  };
  using S = Program::Editor::Skin;
  const std::array<PartLayout, 6> parts{{
      {"head", "headD", {-4, 24, -4}, {4, 32, 4}, 8, 8, 8, {0, 0}, {32, 0}, 0.5f, &S::head, &S::headD},
      {"body", "bodyD", {-4, 12, -2}, {4, 24, 2}, 8, 12, 4, {16, 16}, {16, 32}, 0.25f, &S::body, &S::bodyD},
      {"rhand", "rhandD", {-8, 12, -2}, {-4, 24, 2}, 4, 12, 4, {40, 16}, {40, 32}, 0.25f, &S::rhand, &S::rhandD},
      {"lhand", "lhandD", {4, 12, -2}, {8, 24, 2}, 4, 12, 4, {32, 48}, {48, 48}, 0.25f, &S::lhand, &S::lhandD},
      {"rfut", "rfutD", {-4, 0, -2}, {0, 12, 2}, 4, 12, 4, {0, 16}, {0, 32}, 0.25f, &S::rfut, &S::rfutD},
      {"lfut", "lfutD", {0, 0, -2}, {4, 12, 2}, 4, 12, 4, {16, 48}, {0, 48}, 0.25f, &S::lfut, &S::lfutD},
  }};
  Transform& root = *skin.baseModel;
  for (const PartLayout& p : parts) {
    Vec3 grow{p.grow, p.grow, p.grow};
    auto& lower = makeModelPart(scene, root, p.lower,
                                makeBox(p.min, p.max, boxUnwrap(p.inner.x, p.inner.y, p.w, p.h, p.d), {64, 64}));
    skin.*p.lowerField = &lower.transform();
    auto& upper = makeModelPart(scene, root, p.upper,
                                makeBox(p.min - grow, p.max + grow,
                                        boxUnwrap(p.outer.x, p.outer.y, p.w, p.h, p.d), {64, 64}));
    skin.*p.upperField = &upper.transform();
  }
  for (const auto& child : root.children()) {
    skin.meshRenderers.push_back(child->gameObject().getComponent<engine::MeshRenderer>());
  }
  return skin;
}

Program::Editor::Item& buildItem(Scene& scene, Transform& parent, const json& config,
                                 const Assets& assets) {
  auto& item = makeModel<Program::Editor::Item>(scene, parent, "Item", config, assets, {0, 0, 0});
  item.meshRenderers.push_back(&makeModelPart(scene, *item.baseModel, "item",
                                              makeFlatSquare({-8, 0, -8}, {8, 0, 8}, {16, 16})));
  return item;
}

Program::Editor::Block& buildBlock(Scene& scene, Transform& parent, const json& config,
                                   const Assets& assets) {
  auto& block = makeModel<Program::Editor::Block>(scene, parent, "Block", config, assets, {0, 0, 0});
  PixelRect whole{0, 0, 16, 16};
  block.meshRenderers.push_back(&makeModelPart(
      scene, *block.baseModel, "block",
      makeBox({-8, -8, -8}, {8, 8, 8}, {whole, whole, whole, whole, whole, whole}, {16, 16})));
  return block;
}

}  // namespace

void buildEditorScene(Scene& scene, const Assets& assets) {
  json config = assets.json("editor.json");
  const json& cameraConfig = config.at("camera");

  GameObject& pivot = scene.createObject("CameraPivot");
  GameObject& cameraObject = scene.createObject("Camera", &pivot.transform());
  auto& camera = cameraObject.addComponent<engine::Camera>();
  camera.fieldOfView = cameraConfig.at("fieldOfView").get<float>();
  cameraObject.transform().setLocalPosition({0, 0, cameraConfig.at("limitScaleMax").get<float>()});

  auto& eventSystem = scene.createObject("EventSystem").addComponent<engine::ui::EventSystem>();

  Transform& models = scene.createObject("Models").transform();
  const json& modelConfig = config.at("models");
  auto& skin = buildSkin(scene, models, modelConfig.at("skin"), assets);
  auto& item = buildItem(scene, models, modelConfig.at("item"), assets);
  auto& block = buildBlock(scene, models, modelConfig.at("block"), assets);
  auto& editModel = scene.createObject("EditModel").addComponent<Program::Editor::EditModel>();
  editModel.skinModel = &skin;
  editModel.itemModel = &item;
  editModel.blockModel = &block;

  auto& move = pivot.addComponent<Program::Editor::CameraMove>();
  move.speedRotate = cameraConfig.at("speedRotate").get<float>();
  move.speedMove = cameraConfig.at("speedMove").get<float>();
  move.speedScale = cameraConfig.at("speedScale").get<float>();
  move.limitScaleMin = cameraConfig.at("limitScaleMin").get<float>();
  move.limitScaleMax = cameraConfig.at("limitScaleMax").get<float>();
  move.eventSystem = &eventSystem;
  move.camera = &camera;
  move.cameraPos = &pivot.transform();
  move.wheelStepSeconds = cameraConfig.at("wheelStepSeconds").get<float>();

  GameObject& tools = scene.createObject("Tools");
  auto wireTool = [&](Program::Editor::Tassel& tool) {
    tool.moveCamera = &move;
    tool.eventSystem = &eventSystem;
    tool.camera = &camera;
    tool.mask = engine::Layers::mask({"EditModel"});
  };
  wireTool(tools.addComponent<Program::Editor::PaintTassel>());
  wireTool(tools.addComponent<Program::Editor::TakeColor>());
  wireTool(tools.addComponent<Program::Editor::Fill>());
  wireTool(tools.addComponent<Program::Editor::Erase>());

  const json& sounds = config.at("sounds");
  GameObject& audio = scene.createObject("Audio");
  auto makeSource = [&](const char* name, engine::AudioClipPtr clip, const json& parameters) {
    auto& source = scene.createObject(name, &audio.transform()).addComponent<engine::AudioSource>();
    source.clip = std::move(clip);
    source.volume = parameters.at("volume").get<float>();
    source.loop = parameters.value("loop", false);
    return &source;
  };
  auto& controller = audio.addComponent<Program::Audio::AudioController>();
  controller.clickButton = makeSource("ClickSound", makeClick(sounds.at("click")), sounds.at("click"));
  controller.clickColorButton =
      makeSource("ColorClickSound", makeClick(sounds.at("colorClick")), sounds.at("colorClick"));
  controller.paint = makeSource("PaintSound", makeScratch(sounds.at("paint")), sounds.at("paint"));

  scene.createObject("KeyboardShortcuts").addComponent<Program::UI::KeyboardShortcuts>().eventSystem =
      &eventSystem;

  // The user interface.
  GameObject& canvasObject = scene.createObject("Canvas");
  canvasObject.setLayer(engine::Layers::nameToLayer("UI"));
  auto& canvas = canvasObject.addComponent<engine::ui::Canvas>();
  auto& programUI = canvasObject.addComponent<Program::UI::ProgramUI>();
  scene.createObject("ProgramStart").addComponent<Program::ProgramStart>().programUI = &programUI;
  canvas.referenceShortSide = config.at("canvas").at("referenceShortSide").get<float>();
  Transform& ui = canvasObject.transform();

  // Tool panel: a column of tools, undo and redo at the left, the colour slots along the bottom.
  const json& toolConfig = config.at("toolPanel");
  float tool = toolConfig.at("buttonSize").get<float>();
  float margin = toolConfig.at("margin").get<float>();
  float slotSize = toolConfig.at("slotSize").get<float>();
  int slotCount = toolConfig.at("slotCount").get<int>();
  GameObject& toolPanel = makeRect(scene, ui, "ToolPanel", Place::fill());
  auto& palitraPanel = toolPanel.addComponent<Program::UI::PalitraPanel>();
  palitraPanel.palitraDataBase = assets.palettes();
  palitraPanel.programUI = &programUI;
  GameObject& toolColumn = makeImage(scene, toolPanel.transform(), "ToolColumn",
                                     Place::at({0, 0.5f}, {margin, 0}, {tool + 2 * margin, 7 * (tool + margin) + margin}),
                                     kPanelColor)
                               .gameObject();
  auto toolButton = [&](const char* name, int row, engine::ui::Image*& on, engine::ui::Image*& off) {
    auto& button = makeButton(scene, toolColumn.transform(), name,
                              {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -(margin + row * (tool + margin))}, {tool, tool}},
                              kButtonColor);
    on = &makeImage(scene, button.transform(), std::string(name) + "On", Place::fill(), kButtonOnColor);
    off = &makeImage(scene, button.transform(), std::string(name) + "Off", Place::fill(), kButtonColor);
    return &button;
  };
  palitraPanel.paint = toolButton("Paint", 0, palitraPanel.paintOn, palitraPanel.paintOff);
  palitraPanel.takeColor = toolButton("TakeColor", 1, palitraPanel.takeColorOn, palitraPanel.takeColorOff);
  palitraPanel.fillColor = toolButton("FillColor", 2, palitraPanel.fillColorOn, palitraPanel.fillColorOff);
  palitraPanel.erase = toolButton("Erase", 3, palitraPanel.eraseOn, palitraPanel.eraseOff);
  palitraPanel.backHistory = &makeButton(scene, toolColumn.transform(), "BackHistory",
                                         {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -(margin + 4 * (tool + margin))}, {tool, tool}},
                                         kButtonColor);
  palitraPanel.nextHistory = &makeButton(scene, toolColumn.transform(), "NextHistory",
                                         {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -(margin + 5 * (tool + margin))}, {tool, tool}},
                                         kButtonColor);
  palitraPanel.openPicker = &makeButton(scene, toolColumn.transform(), "OpenPicker",
                                        {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -(margin + 6 * (tool + margin))}, {tool, tool}},
                                        kButtonColor);

  float rowWidth = static_cast<float>(slotCount) * (slotSize + margin) + margin;
  GameObject& slotRow = makeImage(scene, toolPanel.transform(), "Slots",
                                  Place::at({0.5f, 0}, {0, margin}, {rowWidth, slotSize + 2 * margin}),
                                  kPanelColor)
                            .gameObject();
  for (int i = 0; i < slotCount; ++i) {
    // Centred pivots: the marker sits at the selected slot's position.
    float x = margin + slotSize / 2 + static_cast<float>(i) * (slotSize + margin);
    auto& button = makeButton(scene, slotRow.transform(), "Slot" + std::to_string(i),
                              {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {x, 0}, {slotSize, slotSize}},
                              Color{1, 1, 1, 1});
    auto& slot = button.gameObject().addComponent<Program::UI::ColorItem>();
    slot.button = &button;
    slot.image = button.gameObject().getComponent<engine::ui::Image>();
    palitraPanel.colorItems.push_back(&slot);
  }
  auto& marker = makeImage(scene, slotRow.transform(), "SlotMarker",
                           Place::at({0.5f, 0.5f}, {}, {slotSize + margin, slotSize + margin}),
                           Color{1, 1, 1, 1});
  marker.sprite = engine::ui::Sprite::whole(assets.texture("textures/slot_marker.png"));
  marker.raycastTarget = false;
  palitraPanel.pointTake = &marker.transform();

  // Menu bar along the top.
  const json& menuConfig = config.at("menuPanel");
  float menuWidth = menuConfig.at("buttonWidth").get<float>();
  float menuHeight = menuConfig.at("buttonHeight").get<float>();
  float menuMargin = menuConfig.at("margin").get<float>();
  GameObject& menuBar = makeImage(scene, ui, "MenuPanel",
                                  {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, menuHeight + 2 * menuMargin}},
                                  kPanelColor)
                            .gameObject();
  auto& menu = menuBar.addComponent<Program::UI::MenuPanel>();
  std::array<engine::ui::Button**, 6> menuFields{&menu.buttonSaveFile,   &menu.buttonLoadFile,
                                                  &menu.buttonNewFile,    &menu.buttonEditPlayer,
                                                  &menu.buttonEditItem,   &menu.buttonEditBlock};
  std::array<const char*, 6> menuNames{"SaveFile", "LoadFile", "NewFile", "EditPlayer", "EditItem", "EditBlock"};
  for (int i = 0; i < 6; ++i) {
    *menuFields[i] = &makeButton(scene, menuBar.transform(), menuNames[i],
                                 {{0, 0.5f}, {0, 0.5f}, {0, 0.5f},
                                  {menuMargin + static_cast<float>(i) * (menuWidth + menuMargin), 0},
                                  {menuWidth, menuHeight}},
                                 kButtonColor);
  }

  // Body panel: a 3 × 3 grid at the right.
  const json& bodyConfig = config.at("bodyPanel");
  float cell = bodyConfig.at("buttonSize").get<float>();
  float gap = bodyConfig.at("margin").get<float>();
  float gridSide = 3 * (cell + gap) + gap;
  GameObject& bodyGrid = makeImage(scene, ui, "BodyPanel",
                                   Place::at({1, 0.5f}, {-gap, 0}, {gridSide, gridSide}), kPanelColor)
                             .gameObject();
  auto& bodyPanel = bodyGrid.addComponent<Program::UI::BodyPanel>();
  auto cellPlace = [&](int index) {
    float x = gap + static_cast<float>(index % 3) * (cell + gap);
    float y = -(gap + static_cast<float>(index / 3) * (cell + gap));
    return Place{{0, 1}, {0, 1}, {0, 1}, {x, y}, {cell, cell}};
  };
  struct PartCell {
    const char* name;
    engine::ui::Button* Program::UI::BodyPanel::*button;
    engine::ui::Image* Program::UI::BodyPanel::*marker;
  };
  using B = Program::UI::BodyPanel;
  const std::array<PartCell, 6> partCells{{
      {"HeadButton", &B::headButton, &B::headImage},
      {"BodyButton", &B::bodyButton, &B::bodyImage},
      {"RHandButton", &B::rhandButton, &B::rhandImage},
      {"LHandButton", &B::lhandButton, &B::lhandImage},
      {"RFutButton", &B::rfutButton, &B::rfutImage},
      {"LFutButton", &B::lfutButton, &B::lfutImage},
  }};
  for (int i = 0; i < 6; ++i) {
    const PartCell& c = partCells[i];
    auto& button = makeButton(scene, bodyGrid.transform(), c.name, cellPlace(i), kButtonColor);
    bodyPanel.*c.button = &button;
    bodyPanel.*c.marker = &makeImage(scene, button.transform(), std::string(c.name) + "Hidden",
                                     Place::at({1, 1}, {-4, -4}, {cell / 3, cell / 3}), kMarkerColor);
  }
  bodyPanel.layerDownButton = &makeButton(scene, bodyGrid.transform(), "LayerButton", cellPlace(6), kButtonColor);
  bodyPanel.openUV = &makeButton(scene, bodyGrid.transform(), "UVButton", cellPlace(7), kButtonColor);
  bodyPanel.renderButton = &makeButton(scene, bodyGrid.transform(), "PreviewButton", cellPlace(8), kButtonColor);

  auto& reset = makeButton(scene, ui, "ResetCamera",
                           Place::at({1, 1}, {-gap, -(menuHeight + 2 * menuMargin + gap)}, {cell, cell}),
                           kButtonColor);
  reset.gameObject().addComponent<Program::Editor::DefaultCamera>().button = &reset;

  // Centre panels last, so that they draw over everything else.
  palitraPanel.colorPickerPanel = &buildColorPicker(scene, ui, config.at("colorPicker"));
}

}  // namespace scenes
