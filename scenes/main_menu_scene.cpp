/*
 * Builds the main menu: camera, event system, sound, and a canvas holding a column of title,
 * buttons and settings next to a scrolling news panel. Sizes, colours and captions come from
 * menu.json and the news entries from news.json, both read once while the scene is built. The
 * builder at the end makes the column first and adds its rows one by one, wiring the buttons into
 * the menu and the settings into the options. The news panel has to come after the rows, because
 * its upright height is worked out from how many the column holds by then. Column and panel each
 * carry two placements, one for an upright screen and one for a wide one.
 */
#include "scenes/main_menu_scene.h"

#include "engine/graphics/camera.h"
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

// Lengths shared by the column and the news panel, so that the height the panel reserves agrees
// with the rows really made.
struct Sizes {
  float margin;
  float button;  // a row's height
  float font;
  float column;  // the column's width on an upright phone
  float title;   // the title row's height

  // Every key is required: at() throws when one is missing, and get throws when its value is not a
  // number.
  explicit Sizes(const json& c)
      : margin(c.at("margin").get<float>()),
        button(c.at("buttonHeight").get<float>()),
        font(c.at("buttonFontSize").get<float>()),
        column(c.at("columnWidth").get<float>()),
        title(c.at("title").at("height").get<float>()) {}
};

// The buttons and settings: a column at the top on a phone held upright, the left half of a wide
// screen.
GameObject& makeMenuColumn(Scene& scene, Transform& canvas, const Sizes& s) {
  GameObject& column = makeRect(scene, canvas, "MenuColumn", Place::fill());
  auto& placement = column.addComponent<engine::ui::OrientationLayout>();
  // Upright, the column hangs from the top centre with a fixed width and a starting height of 0.
  // Wide, it spans the left half less a margin on each side: on a canvas 800 wide with a margin of
  // 10 it runs from 10 to 390.
  placement.portrait = {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -s.margin}, {s.column, 0}};
  placement.landscape = {{0, 0}, {0.5f, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * s.margin, -2 * s.margin}};
  auto& stack = column.addComponent<engine::ui::ListLayout>();
  stack.flow = engine::ui::ListLayout::Flow::Stack;
  stack.spacing = s.margin;
  stack.padding = s.margin;
  return column;
}

// A row of the column: its own height, the column's width.
Transform& row(Scene& scene, Transform& column, const char* name, float height) {
  // The anchors span the parent from left to right and the width offset is 0, so the row follows
  // the column's width in both orientations.
  return makeRect(scene, column, name, {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, height}}).transform();
}

engine::ui::Button& makeMenuButton(Scene& scene, Transform& column, const Sizes& s,
                                   const json& config, const char* name, const Bilingual& text) {
  // One name yields three objects: the row itself, the button inside it with "Button" added, and
  // the caption inside the button with "Label" added. The scene builder looks the Editor caption
  // up by that last name, so the suffix must stay the same in both places.
  auto& button = makeButton(scene, row(scene, column, name, s.button), std::string(name) + "Button",
                            Place::fill(), style::kButton);
  makeBilingualLabel(scene, button.transform(), std::string(name) + "Label",
                     Place::fill(config.at("buttonLabelInset").get<float>()), text, s.font);
  return button;
}

// The volume's row: its label, and a slider that takes presses on the whole height of the row
// while its track is a thin line in it.
Program::Audio::VolumeAudio& buildVolumeRow(Scene& scene, Transform& column, const Sizes& s,
                                            const json& config, const Bilingual& label) {
  // A fraction of the row's width, not a length: at 0.4 the label takes the left 40 percent and
  // the slider the remaining 60.
  float labelShare = config.at("labelShare").get<float>();
  float track = config.at("trackHeight").get<float>();
  float knob = config.at("knobSize").get<float>();
  Transform& volumeRow = row(scene, column, "VolumeRow", s.button);
  makeBilingualLabel(scene, volumeRow, "VolumeLabel",
                     {{0, 0}, {labelShare, 1}, {0, 0.5f}, {}, {0, 0}}, label, s.font * 0.8f)
      .alignment = engine::ui::TextAlignment::Left;
  // The invisible image spans the full row height and is the part meant to be pressed. Track, fill
  // and knob turn raycastTarget off so that they don't take the press from it.
  GameObject& area = makeImage(scene, volumeRow, "VolumeSlider",
                               {{labelShare, 0}, {1, 1}, {0.5f, 0.5f}, {}, {0, 0}}, style::kClear)
                         .gameObject();
  auto& slider = area.addComponent<engine::ui::Slider>();
  slider.minValue = config.at("min").get<float>();
  slider.maxValue = config.at("max").get<float>();
  Place line{{0, 0.5f}, {1, 0.5f}, {0.5f, 0.5f}, {}, {0, track}};
  makeImage(scene, area.transform(), "VolumeTrack", line, style::kField).raycastTarget = false;
  auto& fill = makeImage(scene, area.transform(), "VolumeFill", line, style::kButtonOn);
  fill.raycastTarget = false;
  auto& handle = makeImage(scene, area.transform(), "VolumeKnob",
                           {{0, 0.5f}, {0, 0.5f}, {0.5f, 0.5f}, {}, {knob, knob}}, style::kText);
  handle.raycastTarget = false;
  slider.fillRect = fill.rectTransform();
  slider.handleRect = handle.rectTransform();
  auto& volume = area.addComponent<Program::Audio::VolumeAudio>();
  volume.slider = &slider;
  return volume;
}

// A news entry's row, made from the template as the list fills.
std::function<Program::Menu::ItemNews&(Transform&)> newsRow(Scene& scene, const json& config) {
  // Read here and captured by value, because the returned function is kept by the news list while
  // config belongs to the scene builder and is gone once that returns. The scene is captured by
  // reference and must outlive the function.
  float font = config.at("fontSize").get<float>();
  float lineHeight = config.at("lineHeight").get<float>();
  float padding = config.at("padding").get<float>();
  return [&scene, font, lineHeight, padding](Transform& parent) -> Program::Menu::ItemNews& {
    auto& panel = makeImage(scene, parent, "NewsRow", Place::fill(), style::kField);
    // Built switched off, so that its parts come to life only once they are wired.
    panel.gameObject().setActive(false);
    auto& row = panel.gameObject().addComponent<Program::Menu::ItemNews>();
    row.panel = panel.rectTransform();
    row.lineHeight = lineHeight;
    // Twice the padding off the width, with a centred pivot, leaves one padding at the left and
    // one at the right.
    auto& text = makeLabel(scene, panel.transform(), "NewsText",
                           {{0, 0}, {1, 1}, {0.5f, 0.5f}, {}, {-2 * padding, 0}}, "", font);
    text.wrap = true;
    text.alignment = engine::ui::TextAlignment::Left;
    auto& both = text.gameObject().addComponent<Program::UI::EditText>();
    both.text = &text;
    row.editText = &both;
    panel.gameObject().setActive(true);
    return row;
  };
}

// The news: below the column on a phone held upright, the right half of a wide screen; the
// entries of news.json in a list that scrolls.
void buildNews(Scene& scene, Transform& canvas, Program::Menu::UIMenu& menu,
               const Transform& column, const Sizes& s, const json& config, const Bilingual& title,
               const Assets& assets) {
  GameObject& newsPanel =
      makeImage(scene, canvas, "NewsPanel", Place::fill(), style::kPanel).gameObject();
  auto& placement = newsPanel.addComponent<engine::ui::OrientationLayout>();
  // The title and the rows under it (no Quit where the platform cannot quit), each spaced by a
  // margin, below the column's own top margin.
  float rows = static_cast<float>(column.children().size() - 1);
  // Five children (title, Editor, Exit, language, volume) give rows = 4 and 7 margins: four gaps
  // between rows, the stack's padding above and below, and the column's top margin. With title 80,
  // button 60 and margin 10 that is 80 + 240 + 70 = 390.
  float columnHeight = s.title + rows * s.button + (rows + 3) * s.margin;
  // Anchored to the bottom, a margin up. On a canvas 1000 high and a column height of 390, the
  // panel is 590 high and ends at 600, a margin short of the column's lower edge at 610.
  placement.portrait = {
      {0, 0}, {1, 1}, {0.5f, 0}, {0, s.margin}, {-2 * s.margin, -columnHeight - 2 * s.margin}};
  placement.landscape = {{0.5f, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-2 * s.margin, -2 * s.margin}};
  float titleHeight = s.font * 1.5f;
  makeBilingualLabel(scene, newsPanel.transform(), "NewsTitle",
                     {{0, 1}, {1, 1}, {0.5f, 1}, {0, -s.margin}, {0, titleHeight}}, title, s.font);
  // One margin above the title and one below it. The list's height also gives up a further margin,
  // which stays free at the panel's foot.
  float listTop = 2 * s.margin + titleHeight;
  GameObject& view =
      makeRect(scene, newsPanel.transform(), "NewsList",
               {{0, 0}, {1, 1}, {0.5f, 1}, {0, -listTop}, {-2 * s.margin, -listTop - s.margin}});
  view.addComponent<engine::ui::Image>().color = style::kClear;
  view.addComponent<engine::ui::Mask>();
  auto& scroll = view.addComponent<engine::ui::ScrollView>();
  GameObject& content =
      makeRect(scene, view.transform(), "NewsContent", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0}});
  auto& stack = content.addComponent<engine::ui::ListLayout>();
  stack.flow = engine::ui::ListLayout::Flow::Stack;
  stack.spacing = config.at("spacing").get<float>();
  stack.padding = 0;
  scroll.content = content.getComponent<engine::ui::RectTransform>();
  menu.contentNews = &content.transform();

  auto& list = scene.createObject("ListNews").addComponent<Program::Menu::ListNews>();
  list.uIMenu = &menu;
  list.rowTemplate = newsRow(scene, config);
  // Kept in a local, since the loop walks references into it.
  json news = assets.json("news.json");
  for (const json& entry : news.at("news")) {
    // Each entry becomes an object that only carries data; the visible rows come from the template
    // above.
    auto& item = scene.createObject("News").addComponent<Program::Menu::CreateNews>();
    item.RussianNews = entry.at("russian").get<std::string>();
    item.EnglishNews = entry.at("english").get<std::string>();
    item.CountLine = entry.at("lines").get<int>();
    // The mouse variant is optional, and without it those fields keep their defaults. Once
    // present, it needs both languages and its line count.
    if (entry.contains("mouse")) {
      const json& mouse = entry.at("mouse");
      item.RussianMouse = mouse.at("russian").get<std::string>();
      item.EnglishMouse = mouse.at("english").get<std::string>();
      item.CountLineMouse = mouse.at("lines").get<int>();
    }
  }
}

}  // namespace

void buildMainMenuScene(Scene& scene, const Assets& assets) {
  json config = assets.json("menu.json");
  // A reference into config, as title is below, so config has to stay alive and unchanged until
  // the scene is built.
  const json& texts = config.at("texts");
  const Sizes s(config);

  auto& camera = scene.createObject("Camera").addComponent<engine::Camera>();
  engine::Color background = parseColor(config.at("background").get<std::string>());
  // Alpha is forced to 1, whatever the configured colour says.
  camera.background = {background.r, background.g, background.b, 1};
  scene.createObject("EventSystem").addComponent<engine::ui::EventSystem>();
  buildAudio(scene, assets);
  Transform& ui = makeCanvas(scene, config.at("canvas")).transform();

  scene.createObject("BaseMenu").addComponent<Program::Menu::BaseMenu>();
  GameObject& column = makeMenuColumn(scene, ui, s);
  auto& menu = column.addComponent<Program::Menu::UIMenu>();
  const json& title = config.at("title");
  makeLabel(scene, row(scene, column.transform(), "TitleRow", s.title), "Title", Place::fill(),
            title.at("text").get<std::string>(), title.at("fontSize").get<float>());

  // The first argument names the objects, the second is the key of the caption under "texts". Rows
  // stack in the order of these calls.
  auto button = [&](const char* name, const char* text) -> engine::ui::Button& {
    return makeMenuButton(scene, column.transform(), s, config, name,
                          Bilingual::from(texts.at(text)));
  };
  auto& editor = button("Editor", "editor");
  editor.gameObject().getComponent<engine::ui::Image>()->color = style::kButtonOn;
  // Dark on the bright face: white on it reads at 1.5 : 1.
  editor.transform().find("EditorLabel")->gameObject().getComponent<engine::ui::Text>()->color =
      style::kTextOnBright;
  menu.loadProgram = &editor;
  // Where quitting is impossible no row is made, and the news panel gains that space because it
  // counts the rows present.
  if (scene.runtime().canQuit()) menu.exit = &button("Exit", "exit");

  // The settings the options file keeps.
  auto& language = scene.createObject("Language").addComponent<Program::UI::ControllerLaguage>();
  language.button = &button("LanguageSwitch", "language");
  auto& volume = buildVolumeRow(scene, column.transform(), s, config.at("volume"),
                                Bilingual::from(texts.at("volume")));
  // Both settings are handed over only after their button and slider are wired.
  addOptions(scene, volume, language);

  buildNews(scene, ui, menu, column.transform(), s, config.at("news"),
            Bilingual::from(texts.at("news")), assets);
  // Comes last, when the menu's buttons exist.
  addClickSounds(scene);
}

}  // namespace scenes
