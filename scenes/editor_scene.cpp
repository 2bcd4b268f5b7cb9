#include "scenes/editor_scene.h"

#include "editor/camera_move.h"
#include "editor/edit_model.h"
#include "editor/fill.h"
#include "editor/keep_work.h"
#include "editor/model_texel_mark.h"
#include "editor/shading_tools.h"
#include "editor/single_pixel_tools.h"
#include "engine/graphics/camera.h"
#include "engine/physics/layers.h"
#include "engine/ui/event_system.h"
#include "files/file_system.h"
#include "options/controller_laguage.h"
#include "options/question.h"
#include "options/volume_audio.h"
#include "preview/load_render.h"
#include "preview/program_start.h"
#include "program/program_ui.h"
#include "scenes/color_picker_ui.h"
#include "scenes/editor_models.h"
#include "scenes/editor_panels.h"
#include "scenes/file_panels_ui.h"
#include "scenes/help_panel_ui.h"
#include "scenes/palette_library_ui.h"
#include "scenes/scene_audio.h"
#include "scenes/scene_options.h"
#include "scenes/uv_views_ui.h"
#include "scenes/widgets.h"
#include "ui/keyboard_shortcuts.h"
#include "ui/modal_veil.h"
#include "ui/outside_files.h"
#include "ui/window_title.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Scene;
using nlohmann::json;

Program::Editor::CameraMove& buildCameraRig(Scene& scene, const json& config,
                                            engine::ui::EventSystem& eventSystem) {
  GameObject& pivot = scene.createObject("CameraPivot");
  GameObject& cameraObject = scene.createObject("Camera", &pivot.transform());
  auto& camera = cameraObject.addComponent<engine::Camera>();
  camera.fieldOfView = config.at("fieldOfView").get<float>();
  cameraObject.transform().setLocalPosition({0, 0, config.at("limitScaleMax").get<float>()});

  auto& move = pivot.addComponent<Program::Editor::CameraMove>();
  move.speedRotate = config.at("speedRotate").get<float>();
  move.speedMove = config.at("speedMove").get<float>();
  move.speedScale = config.at("speedScale").get<float>();
  move.limitScaleMin = config.at("limitScaleMin").get<float>();
  move.limitScaleMax = config.at("limitScaleMax").get<float>();
  move.nearestSurface = config.at("nearestSurface").get<float>();
  move.wheelStepSeconds = config.at("wheelStepSeconds").get<float>();
  move.eventSystem = &eventSystem;
  move.camera = &camera;
  move.cameraPos = &pivot.transform();
  return move;
}

void buildTools(Scene& scene, const json& config, Program::Editor::CameraMove& move,
                engine::ui::EventSystem& eventSystem) {
  GameObject& tools = scene.createObject("Tools");
  float takeBackSeconds = config.at("takeBackSeconds").get<float>();
  auto wire = [&](Program::Editor::Tassel& tool) {
    tool.takeBackSeconds = takeBackSeconds;
    tool.moveCamera = &move;
    tool.eventSystem = &eventSystem;
    tool.camera = move.camera;
    tool.mask = engine::Layers::mask({"EditModel"});
  };
  wire(tools.addComponent<Program::Editor::PaintTassel>());
  wire(tools.addComponent<Program::Editor::TakeColor>());
  wire(tools.addComponent<Program::Editor::Fill>());
  wire(tools.addComponent<Program::Editor::Erase>());
  float valueStep = config.at("valueStep").get<float>();
  for (Program::Editor::ShadeTassel* shade : std::initializer_list<Program::Editor::ShadeTassel*>{
           &tools.addComponent<Program::Editor::Lighten>(),
           &tools.addComponent<Program::Editor::Darken>()}) {
    shade->valueStep = valueStep;
    wire(*shade);
  }
  auto& noise = tools.addComponent<Program::Editor::Noise>();
  noise.valueStep = valueStep;
  noise.seed = config.at("noiseSeed").get<std::uint32_t>();
  wire(noise);
  wire(tools.addComponent<Program::Editor::Replace>());
  auto& mark = tools.addComponent<Program::Editor::ModelTexelMark>();
  mark.camera = move.camera;
  mark.eventSystem = &eventSystem;
  mark.mask = engine::Layers::mask({"EditModel"});
  const auto& c = config.at("markColour");
  mark.colour = std::make_shared<engine::Texture>(1, 1);
  mark.colour->setPixel(0, 0,
                        {c.at(0).get<float>(), c.at(1).get<float>(), c.at(2).get<float>(), 1});
  mark.colour->apply();
  mark.lineWidth = config.at("markWidth").get<float>();
  mark.lift = config.at("markLift").get<float>();
}

// A note on a backing so that it reads over the model; empty, it is hidden. The editor has two,
// so that one never hides the other: what became of a file dropped on the window, just below the
// bar and over everything; and what the editor tells the user between panels (work brought back,
// work that cannot be kept) at the foot of the room the bars leave, clear of the model's head, and
// beneath the centre panels so that a panel's own message stands over it. The config gives the
// note's distance from the top ("top") or from the bottom ("bottom") of its parent.
Program::UI::Notice& buildNote(Scene& scene, engine::Transform& parent, const std::string& name,
                               const json& config) {
  bool fromBottom = config.contains("bottom");
  float offset = config.at(fromBottom ? "bottom" : "top").get<float>();
  engine::Vec2 size{config.at("width").get<float>(), config.at("height").get<float>()};
  Place place = fromBottom ? Place::at({0.5f, 0}, {0, offset}, size)
                           : Place::at({0.5f, 1}, {0, -offset}, size);
  auto& backing = makeImage(scene, parent, name, place, style::kDialog);
  backing.raycastTarget = false;
  auto& label = makeLabel(scene, backing.transform(), name + "Text",
                          Place::fill(config.at("margin").get<float>()), "",
                          config.at("fontSize").get<float>());
  label.wrap = true;
  Program::UI::Notice& notice = addNotice(label);
  notice.backing = &backing.gameObject();
  notice.backingFitsText = true;
  notice.showSeconds = config.at("seconds").get<float>();
  backing.gameObject().setActive(false);
  return notice;
}

// Over everything, the question asked before a step that would lose work: a veil that takes every
// press, a frame with the question, and the answers beneath it.
void buildQuestion(Scene& scene, engine::Transform& canvas, const json& config, const json& texts) {
  float margin = config.at("margin").get<float>();
  float font = config.at("fontSize").get<float>();
  engine::Vec2 size{config.at("width").get<float>(), config.at("height").get<float>()};
  engine::Vec2 button{config.at("buttonWidth").get<float>(),
                      config.at("buttonHeight").get<float>()};
  auto& veil = makeImage(scene, canvas, "Question", Place::fill(), {0, 0, 0, 0.55f});
  veil.gameObject().addComponent<engine::ui::Selectable>();
  auto& frame = makeImage(scene, veil.transform(), "QuestionFrame",
                          Place::at({0.5f, 0.5f}, {}, size), style::kDialog);
  frame.gameObject().addComponent<engine::ui::Selectable>();
  auto& label = makeLabel(
      scene, frame.transform(), "QuestionText",
      {{0, 0}, {1, 1}, {0.5f, 1}, {0, -margin}, {-2 * margin, -(3 * margin + button.y)}}, "", font);
  label.wrap = true;
  auto& question = veil.gameObject().addComponent<Program::UI::Question>();
  question.dialog = &veil.gameObject();
  question.text = &addNotice(label);
  auto answer = [&](const char* name, float x, engine::Color face) -> engine::ui::Button& {
    return makeButton(scene, frame.transform(), name, Place::at({0.5f, 0}, {x, margin}, button),
                      face);
  };
  float half = button.x / 2 + margin / 2;
  question.yes = &answer("QuestionYes", -half, style::kButtonOn);
  auto& yesText = makeLabel(scene, question.yes->transform(), "QuestionYesText", Place::fill(4), "",
                            font, style::kDialog);
  auto& yesLabel = yesText.gameObject().addComponent<Program::UI::EditText>();
  yesLabel.text = &yesText;
  question.yesLabel = &yesLabel;
  question.no = &answer("QuestionNo", half, style::kButton);
  makeBilingualLabel(scene, question.no->transform(), "QuestionNoText", Place::fill(4),
                     Bilingual::from(texts.at("cancel")), font);
}

// The options file's settings, kept in the editor too so that what changes here (the recent
// colours) is stored when the editor ends, with the language and the volume as they are.
void buildOptions(Scene& scene) {
  GameObject& settings = scene.createObject("Settings");
  auto& volume = settings.addComponent<Program::Audio::VolumeAudio>();
  addOptions(scene, volume, settings.addComponent<Program::UI::ControllerLaguage>());
}

}  // namespace

void buildEditorScene(Scene& scene, const Assets& assets) {
  json config = assets.json("editor.json");

  auto& eventSystem = scene.createObject("EventSystem").addComponent<engine::ui::EventSystem>();
  auto& move = buildCameraRig(scene, config.at("camera"), eventSystem);

  engine::Transform& models = scene.createObject("Models").transform();
  const json& modelConfig = config.at("models");
  auto& editModel = scene.createObject("EditModel").addComponent<Program::Editor::EditModel>();
  auto& skin = buildSkin(scene, models, modelConfig.at("skin"), assets);
  auto& item = buildItem(scene, models, modelConfig.at("item"), assets);
  auto& block = buildBlock(scene, models, modelConfig.at("block"), assets);
  editModel.skinModel = &skin;
  editModel.itemModel = &item;
  editModel.blockModel = &block;

  buildOptions(scene);
  scene.createObject("WindowTitle").addComponent<Program::UI::WindowTitle>().editModel = &editModel;
  buildTools(scene, config.at("tools"), move, eventSystem);
  buildAudio(scene, assets);
  auto& keys =
      scene.createObject("KeyboardShortcuts").addComponent<Program::UI::KeyboardShortcuts>();
  keys.eventSystem = &eventSystem;
  keys.camera = &move;

  GameObject& canvasObject = makeCanvas(scene, config.at("canvas"));
  auto& programUI = canvasObject.addComponent<Program::UI::ProgramUI>();
  keys.programUI = &programUI;
  auto& programStart = scene.createObject("ProgramStart").addComponent<Program::ProgramStart>();
  programStart.programUI = &programUI;
  programStart.keepAsTexture = FileSystem::SaveNew;
  auto& keepWork = scene.createObject("KeepWork").addComponent<Program::Editor::KeepWork>();
  keepWork.editModel = &editModel;
  scene.createObject("LoadRender").addComponent<Program::LoadRender>();
  engine::Transform& ui = canvasObject.transform();

  // Drawn in this order: the bars beneath the veil of the centre panels, then the tool column and
  // the slots above it (in reach while the UV view or the picker is open), then the centre panels
  // in the room that the bars leave them.
  auto& menu = buildMenuPanel(scene, ui, config.at("menuPanel"), assets);
  auto& body = buildBodyPanel(scene, ui, config.at("bodyPanel"), assets);
  markCurrentModel(scene, menu, body);
  GameObject& veil = makeVeil(scene, ui);
  auto& toolPanel = buildToolPanel(scene, ui, config.at("toolPanel"), assets, body);
  toolPanel.programUI = &programUI;
  engine::Transform& room =
      buildCentreRoom(scene, ui, menu, body, toolPanel, config.at("room").get<float>());
  move.viewArea = room.gameObject().getComponent<engine::ui::RectTransform>();
  // Made first in the room, under the centre panels: a panel's own message stands over it.
  Program::UI::Notice& note = buildNote(scene, room, "EditorNote", config.at("note"));
  programStart.notice = &note;
  keepWork.notice = &note;
  body.notice = &note;

  toolPanel.colorPickerPanel = &buildColorPicker(scene, room, config.at("colorPicker"), assets);
  toolPanel.menuPaltira = &buildPaletteLibrary(scene, room, config.at("paletteLibrary"), assets,
                                               static_cast<int>(toolPanel.colorItems.size()));
  buildFilePanels(scene, room, ui, programUI, note, config.at("filePanels"), config.at("texts"),
                  assets);
  buildUVViews(scene, room, programUI, skin, item, block, config.at("uvViews"), assets);
  keys.help = &buildHelpPanel(scene, room, programUI, config.at("help"),
                              config.at("texts").at("help"), assets);
  buildToolChoices(scene, ui, toolPanel, config.at("toolPanel"));
  auto& modal = room.gameObject().addComponent<Program::UI::ModalVeil>();
  modal.veil = &veil;
  for (auto* panel : scene.componentsOfType<Program::UI::CenterPanel>())
    modal.panels.push_back(panel);
  auto& outsideFiles = scene.createObject("OutsideFiles").addComponent<Program::UI::OutsideFiles>();
  outsideFiles.notice = &buildNote(scene, ui, "OutsideFileNotice", config.at("outsideFiles"));
  outsideFiles.programUI = &programUI;
  buildQuestion(scene, ui, config.at("question"), config.at("texts"));
  addClickSounds(scene);
}

}  // namespace scenes
