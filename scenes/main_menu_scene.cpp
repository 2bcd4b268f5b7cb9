/*
 * Builds the start screen from menu.json and news.json: camera, event system, sound, and a canvas
 * with a column of buttons and settings next to a panel of news. The column's UIMenu is filled in
 * as the parts appear, and the news list is handed that UIMenu, which holds the scrolled content.
 * Order matters: the news panel sizes itself by the rows already in the column, so a row added
 * after that would not be counted.
 */
#include "scenes/main_menu_scene.h"

#include "engine/graphics/camera.h"
#include "engine/physics/layers.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/list_layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "menu/base_menu.h"
#include "menu/news.h"
#include "options/controller_laguage.h"
#include "options/volume_audio.h"
#include "scenes/scene_audio.h"
#include "scenes/scene_options.h"
#include "scenes/widgets.h"

namespace scenes {

using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vec2;
using nlohmann::json;

namespace {

using Placement = engine::ui::OrientationLayout::Placement;

// The buttons and settings: a column at the top on a phone held upright, the left half of a wide
// screen.
GameObject& makeMenuColumn(Scene& scene, Transform& canvas, float width, float margin) {
  GameObject& column = makeRect(scene, canvas, "MenuColumn", Place::fill());
  auto& placement = column.addComponent<engine::ui::OrientationLayout>();
  placement.portrait = {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -margin}, {width, 0}};
  // The anchors span the left half, so a negative size is an inset: on a canvas 1000 wide with a
  // margin of 20 the column is 500 - 40 = 460 wide, 20 clear on either side.
  placement.landscape = {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * margin, -2 * margin}};
  auto& stack = column.addComponent<engine::ui::ListLayout>();
  stack.flow = engine::ui::ListLayout::Flow::Stack;
  stack.spacing = margin;
  stack.padding = margin;
  return column;
}

// A row of the column: its own height, the column's width.
Transform& row(Scene& scene, Transform& column, const char* name, float height) {
  // The anchors span the parent's top edge, so a width of 0 means the full width; the position
  // stays at zero for the column's stack to set.
  return makeRect(scene, column, name, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, height}}).transform();
}

}  // namespace

void buildMainMenuScene(Scene& scene, const Assets& assets) {
  // A key missing from the file makes at() throw, and a value of the wrong type makes get() throw,
  // so a bad menu.json ends the build with an exception instead of falling back to defaults.
  json config = assets.json("menu.json");
  json newsConfig = config.at("news");
  const json& texts = config.at("texts");
  float margin = config.at("margin").get<float>();
  float buttonHeight = config.at("buttonHeight").get<float>();
  float font = config.at("buttonFontSize").get<float>();
  float columnWidth = config.at("columnWidth").get<float>();

  auto& camera = scene.createObject("Camera").addComponent<engine::Camera>();
  engine::Color background = parseColor(config.at("background").get<std::string>());
  camera.background = {background.r, background.g, background.b, 1};
  scene.createObject("EventSystem").addComponent<engine::ui::EventSystem>();
  buildAudio(scene, assets);

  GameObject& canvasObject = scene.createObject("Canvas");
  canvasObject.setLayer(engine::Layers::nameToLayer("UI"));
  auto& canvas = canvasObject.addComponent<engine::ui::Canvas>();
  canvas.referenceShortSide = config.at("canvas").at("referenceShortSide").get<float>();
  canvas.minZoom = config.at("canvas").at("minZoom").get<float>();
  canvas.maxZoom = config.at("canvas").at("maxZoom").get<float>();
  Transform& ui = canvasObject.transform();

  scene.createObject("BaseMenu").addComponent<Program::Menu::BaseMenu>();
  GameObject& column = makeMenuColumn(scene, ui, columnWidth, margin);
  auto& menu = column.addComponent<Program::Menu::UIMenu>();

  const json& title = config.at("title");
  // The title has a height of its own, unlike the rows after it; the height sum for the news panel
  // takes one off the child count for it.
  makeLabel(scene, row(scene, column.transform(), "TitleRow", title.at("height").get<float>()),
            "Title", Place::fill(), title.at("text").get<std::string>(),
            title.at("fontSize").get<float>());

  // Makes a whole row: "Editor" gives a row of that name holding EditorButton, which holds
  // EditorLabel. The second argument is a key in texts, and an unknown key throws.
  auto labelledButton = [&](const char* name, const char* text) -> engine::ui::Button& {
    auto& button = makeButton(scene, row(scene, column.transform(), name, buttonHeight),
                              std::string(name) + "Button", Place::fill(), style::kButton);
    makeBilingualLabel(scene, button.transform(), std::string(name) + "Label", Place::fill(8),
                       Bilingual::from(texts.at(text)), font);
    return button;
  };
  auto& editor = labelledButton("Editor", "editor");
  editor.gameObject().getComponent<engine::ui::Image>()->color = style::kButtonOn;
  menu.loadProgram = &editor;
  // Where the platform cannot quit there is neither row nor button and menu.exit is not assigned;
  // the child count further down follows by itself.
  if (scene.runtime().canQuit()) menu.exit = &labelledButton("Exit", "exit");

  // The settings the options file keeps.
  auto& language = scene.createObject("Language").addComponent<Program::UI::ControllerLaguage>();
  language.button = &labelledButton("LanguageSwitch", "language");

  // Split by anchors at 0.4 of the width: in a row 500 wide the label takes the left 200 and the
  // slider the other 300.
  Transform& volumeRow = row(scene, column.transform(), "VolumeRow", buttonHeight);
  makeBilingualLabel(scene, volumeRow, "VolumeLabel", {{0, 0}, {0.4f, 1}, {0, 0.5f}, {}, {0, 0}},
                     Bilingual::from(texts.at("volume")), font * 0.8f)
      .alignment = engine::ui::TextAlignment::Left;
  // The slider takes presses on the whole height of its row; its track is a thin line in it.
  GameObject& track = makeImage(scene, volumeRow, "VolumeSlider",
                                {{0.4f, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}}, style::kClear)
                          .gameObject();
  auto& slider = track.addComponent<engine::ui::Slider>();
  slider.minValue = config.at("volume").at("min").get<float>();
  slider.maxValue = config.at("volume").at("max").get<float>();
  // Shared by track and fill so that they lie exactly on each other, 12 high across the slider's
  // middle.
  Place line{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {0, 12}};
  // Track, fill and knob let presses through, which leaves the clear image behind them to take
  // them for the slider.
  makeImage(scene, track.transform(), "VolumeTrack", line, style::kField).raycastTarget = false;
  auto& fill = makeImage(scene, track.transform(), "VolumeFill", line, style::kButtonOn);
  fill.raycastTarget = false;
  auto& knob = makeImage(scene, track.transform(), "VolumeKnob",
                         {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {}, {26, 26}}, style::kText);
  knob.raycastTarget = false;
  slider.fillRect = fill.rectTransform();
  slider.handleRect = knob.rectTransform();
  auto& volume = track.addComponent<Program::Audio::VolumeAudio>();
  volume.slider = &slider;

  addOptions(scene, volume, language);

  // The news: below the column on a phone held upright, the right half of a wide screen.
  GameObject& newsPanel =
      makeImage(scene, ui, "NewsPanel", Place::fill(), style::kPanel).gameObject();
  auto& placement = newsPanel.addComponent<engine::ui::OrientationLayout>();
  // The title and the rows under it (no Quit where the platform cannot quit), each spaced by a
  // margin, below the column's own top margin.
  float rows = static_cast<float>(column.transform().children().size() - 1);
  // The 3 stands for the stack's padding above and below and the column's own top margin; the
  // other margins are the gaps, one per row. With a title of 100, buttons of 60, a margin of 20
  // and four rows: 100 + 240 + 7 * 20 = 480. The panel then starts 500 below the canvas's top, a
  // margin under the column. Without Exit the sum is 100 + 180 + 120 = 400.
  float columnHeight =
      title.at("height").get<float>() + rows * buttonHeight + (rows + 3) * margin;
  placement.portrait = {
      {0, 0}, {1, 1}, {0.5f, 0}, {0, margin}, {-2 * margin, -columnHeight - 2 * margin}};
  placement.landscape = {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * margin, -2 * margin}};
  makeBilingualLabel(scene, newsPanel.transform(), "NewsTitle",
                     {{0, 1}, {1, 1}, {0.5f, 1}, {0, -margin}, {0, font * 1.5f}},
                     Bilingual::from(texts.at("news")), font);
  // The title's height with a margin above and below: with a margin of 20 and a font of 30, 40 +
  // 45 = 85. The view starts there and gives up one more margin at its bottom edge.
  float listTop = 2 * margin + font * 1.5f;
  GameObject& view =
      makeRect(scene, newsPanel.transform(), "NewsList",
               {{0, 0}, {1, 1}, {0.5f, 1}, {0, -listTop}, {-2 * margin, -listTop - margin}});
  view.addComponent<engine::ui::Image>().color = style::kClear;
  view.addComponent<engine::ui::Mask>();
  auto& scroll = view.addComponent<engine::ui::ScrollView>();
  GameObject& content =
      makeRect(scene, view.transform(), "NewsContent", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0}});
  auto& stack = content.addComponent<engine::ui::ListLayout>();
  stack.flow = engine::ui::ListLayout::Flow::Stack;
  stack.spacing = newsConfig.at("spacing").get<float>();
  stack.padding = 0;
  scroll.content = content.getComponent<engine::ui::RectTransform>();
  menu.contentNews = &content.transform();

  auto& list = scene.createObject("ListNews").addComponent<Program::Menu::ListNews>();
  list.uIMenu = &menu;
  float newsFont = newsConfig.at("fontSize").get<float>();
  float lineHeight = newsConfig.at("lineHeight").get<float>();
  float padding = newsConfig.at("padding").get<float>();
  // The closure is kept by the list after this function returns, so the numbers are copied; the
  // scene is held by reference and has to outlive the list.
  list.rowTemplate = [&scene, newsFont, lineHeight,
                      padding](Transform& parent) -> Program::Menu::ItemNews& {
    auto& panel = makeImage(scene, parent, "NewsRow", Place::fill(), style::kField);
    // Built switched off, so that its parts come to life only once they are wired.
    panel.gameObject().setActive(false);
    auto& row = panel.gameObject().addComponent<Program::Menu::ItemNews>();
    row.panel = panel.rectTransform();
    row.lineHeight = lineHeight;
    auto& text = makeLabel(scene, panel.transform(), "NewsText",
                           {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * padding, 0}}, "", newsFont);
    text.wrap = true;
    text.alignment = engine::ui::TextAlignment::Left;
    auto& both = text.gameObject().addComponent<Program::UI::EditText>();
    both.text = &text;
    row.editText = &both;
    panel.gameObject().setActive(true);
    return row;
  };
  json news = assets.json("news.json");
  // Makes one object per entry, in the file's order. CountLine is read from the file, not measured
  // from the text, so a text that grows needs its "lines" entry changed too.
  for (const json& entry : news.at("news")) {
    auto& item = scene.createObject("News").addComponent<Program::Menu::CreateNews>();
    item.RussianNews = entry.at("russian").get<std::string>();
    item.EnglishNews = entry.at("english").get<std::string>();
    item.CountLine = entry.at("lines").get<int>();
  }
  addClickSounds(scene);
}

}  // namespace scenes
