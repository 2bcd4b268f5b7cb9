#include "scenes/file_panels_ui.h"

#include "engine/storage/device_files.h"
#include "engine/storage/file_manager.h"
#include "engine/ui/input_field.h"
#include "engine/ui/list_layout.h"
#include "engine/ui/scroll_view.h"
#include "scenes/widgets.h"

namespace scenes {

using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vec2;
using nlohmann::json;

namespace {

struct Sizes {
  Vec2 dialog;
  float margin;
  float button;
  float rowPicture;
  float rowWidth;
  float caption;
  float font;

  explicit Sizes(const json& c)
      : dialog{c.at("dialogWidth").get<float>(), c.at("dialogHeight").get<float>()},
        margin(c.at("margin").get<float>()),
        button(c.at("buttonSize").get<float>()),
        rowPicture(c.at("rowPicture").get<float>()),
        rowWidth(c.at("rowWidth").get<float>()),
        caption(c.at("captionHeight").get<float>()),
        font(c.at("fontSize").get<float>()) {}
};

// How far down the frame each part of a list panel starts. A frame taller than wide (an upright
// phone) puts the field on a row of its own under the buttons; a wide one puts it beside them.
struct Rows {
  float field, path, list;
  static Rows of(const Sizes& s, bool upright) {
    float fieldRow = upright ? s.button + s.margin : 0;
    return {s.margin + fieldRow, 2 * s.margin + s.button + fieldRow,
            3 * s.margin + s.button + s.font + fieldRow};
  }
};

// Places an object one way in an upright frame and another in a wide one.
void placeTwoWays(GameObject& object, const Place& upright, const Place& wide) {
  auto& placement = object.addComponent<engine::ui::OrientationLayout>();
  auto from = [](const Place& p) {
    return engine::ui::OrientationLayout::Placement{p.anchorMin, p.anchorMax, p.pivot, p.position,
                                                    p.size};
  };
  placement.portrait = from(upright);
  placement.landscape = from(wide);
}

// A row: the picture over its file name, the whole cell a button.
ItemFile& makeRow(Scene& scene, Transform& content, const Sizes& s, bool clickable) {
  engine::ui::Image& face = makeImage(scene, content, "FileRow", Place::fill(), style::kField);
  GameObject& cell = face.gameObject();
  // Built switched off, so that its parts come to life only once they are wired.
  cell.setActive(false);
  auto& row = cell.addComponent<ItemFile>();
  row.face = &face;
  if (clickable) row.button = &cell.addComponent<engine::ui::Button>();
  row.image = &makePicture(
      scene, cell.transform(), "FilePicture",
      {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {0, -s.margin / 2}, {s.rowPicture, s.rowPicture}}, nullptr);
  row.text = &makeLabel(scene, cell.transform(), "FileName",
                        {{0, 0}, {1, 0}, {0.5f, 0}, {0, 2}, {-4, s.caption}}, "", s.font * 0.75f);
  row.text->ellipsis = true;  // a long name stays inside its row
  cell.setActive(true);
  return row;
}

// The scrolling list of rows, filling the frame below its other parts.
Transform& makeRowList(Scene& scene, Transform& frame, const Sizes& s, float rightInset,
                       float extraTop) {
  GameObject& view =
      makeImage(scene, frame, "FileList", Place::fill(), {0, 0, 0, 0.25f}).gameObject();
  auto below = [&](float top) {
    return Place{
        {0, 0}, {1, 1}, {0, 1}, {s.margin, -top}, {-2 * s.margin - rightInset, -top - s.margin}};
  };
  placeTwoWays(view, below(Rows::of(s, true).list + extraTop),
               below(Rows::of(s, false).list + extraTop));
  view.addComponent<engine::ui::Mask>();
  auto& scroll = view.addComponent<engine::ui::ScrollView>();
  GameObject& content =
      makeRect(scene, view.transform(), "FileListContent", {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0}});
  auto& list = content.addComponent<engine::ui::ListLayout>();
  list.cellSize = {s.rowWidth, s.rowPicture + s.caption + s.margin};
  scroll.content = content.getComponent<engine::ui::RectTransform>();
  return content.transform();
}

// Over the list, for a list with no file: why it is empty.
Program::UI::EditText& emptyListText(Scene& scene, Transform& list, const Sizes& s) {
  auto& label = makeLabel(scene, list, "FileListEmpty", Place::fill(s.margin), "", s.font * 0.75f,
                          style::kSubtleText);
  label.wrap = true;
  auto& text = label.gameObject().addComponent<Program::UI::EditText>();
  text.text = &label;
  label.gameObject().setActive(false);
  return text;
}

// Under the buttons in an upright frame; across the top of a wide one, leaving room at the right
// for the given number of buttons. A text longer than the field slides to keep the caret in view.
engine::ui::InputField& makeField(Scene& scene, Transform& frame, const Sizes& s, float buttons,
                                  const Bilingual& placeholder) {
  float besideButtons = buttons * (s.button + s.margin) + 2 * s.margin;
  GameObject& box = makeImage(scene, frame, "NameField", Place::fill(), style::kField).gameObject();
  placeTwoWays(
      box,
      {{0, 1}, {1, 1}, {0, 1}, {s.margin, -Rows::of(s, true).field}, {-2 * s.margin, s.button}},
      {{0, 1}, {1, 1}, {0, 1}, {s.margin, -Rows::of(s, false).field}, {-besideButtons, s.button}});
  box.addComponent<engine::ui::Mask>();
  auto& field = box.addComponent<engine::ui::InputField>();
  auto& text = makeLabel(scene, box.transform(), "NameText", Place::fill(10), "", s.font);
  text.alignment = engine::ui::TextAlignment::Left;
  auto& caret = makeImage(scene, text.transform(), "NameCaret",
                          {{0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {}, {2, s.font * 1.2f}}, style::kText);
  caret.raycastTarget = false;
  caret.gameObject().setActive(false);
  field.caret = caret.rectTransform();
  auto& hint = makeBilingualLabel(scene, box.transform(), "NameHint", Place::fill(10), placeholder,
                                  s.font, style::kSubtleText);
  hint.alignment = engine::ui::TextAlignment::Left;
  field.textComponent = &text;
  field.placeholder = &hint;
  field.characterLimit = 40;
  selectAllOnFocus(scene, field, text);
  return field;
}

engine::ui::Button& topRightButton(Scene& scene, Transform& frame, const Sizes& s, int fromRight,
                                   const char* name, engine::TexturePtr icon) {
  float x = -(s.margin + static_cast<float>(fromRight) * (s.button + s.margin));
  return makeIconButton(scene, frame, name, Place::at({1, 1}, {x, -s.margin}, {s.button, s.button}),
                        std::move(icon));
}

// The third button from the right, tagged as a PNG file's way to the device or from it.
engine::ui::Button& deviceButton(Scene& scene, Transform& frame, const Sizes& s,
                                 const std::string& name, engine::TexturePtr icon) {
  engine::ui::Button& button = topRightButton(scene, frame, s, 2, name.c_str(), std::move(icon));
  makeLabel(scene, button.transform(), name + "Tag",
            {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, s.font * 0.8f}}, "PNG", s.font * 0.75f);
  return button;
}

engine::ui::Text& pathLabel(Scene& scene, Transform& frame, const Sizes& s) {
  auto& label = makeLabel(scene, frame, "TextureDirectory", Place::fill(), "", s.font * 0.75f,
                          style::kSubtleText);
  label.ellipsis = true;  // a long path stays on its line
  auto under = [&](float top) {
    return Place{{0, 1}, {1, 1}, {0, 1}, {s.margin, -top}, {-2 * s.margin, s.font}};
  };
  placeTwoWays(label.gameObject(), under(Rows::of(s, true).path), under(Rows::of(s, false).path));
  label.alignment = engine::ui::TextAlignment::Left;
  label.ellipsis = true;
  return label;
}

// What the save and the load panels have alike: the name or filter field, the back button, the
// panel's own action, the device button in the browser, the directory's path and the list of
// rows. Row clicks only mean something to the load panel.
struct ListPanelParts {
  const char* name;
  const char* field;
  const char* action;
  const char* actionIcon;
  const char* device;
  const char* deviceIcon;
  float listInsetRight;
  bool clickableRows;
  // A row above the list for a button as wide as the panel: only where the platform needs it.
  bool wideButtonRow;
};

template <class Panel>
Panel& makeListPanel(Scene& scene, Transform& room, Program::UI::ProgramUI& programUI,
                     const Sizes& s, const json& texts, const Assets& assets,
                     const ListPanelParts& parts, Dialog& dialog) {
  // In the browser the panels have one more button: to the user's device, or from it.
  bool withDevice = engine::storage::deviceFiles() != nullptr;
  // On the desktop, one that shows the textures' folder in the system's file manager.
  bool withFolder = engine::storage::fileManager() != nullptr;
  float topButtons = 2.0f + (withDevice ? 1 : 0) + (withFolder ? 1 : 0);
  std::string name = parts.name;
  dialog = makeDialog(scene, room, name + "Panel", s.dialog);
  auto& panel = dialog.root->addComponent<Panel>();
  panel.panel = dialog.body;
  panel.programUI = &programUI;
  panel.inputField =
      &makeField(scene, *dialog.frame, s, topButtons, Bilingual::from(texts.at(parts.field)));
  panel.back =
      &topRightButton(scene, *dialog.frame, s, 0, (name + "Back").c_str(), assets.icon("back"));
  panel.action =
      &topRightButton(scene, *dialog.frame, s, 1, parts.action, assets.icon(parts.actionIcon));
  if (withDevice)
    panel.device =
        &deviceButton(scene, *dialog.frame, s, parts.device, assets.icon(parts.deviceIcon));
  if (withFolder) {
    panel.showFolder = &topRightButton(scene, *dialog.frame, s, withDevice ? 3 : 2,
                                       (name + "ShowFolder").c_str(), assets.icon("folder"));
  }
  panel.text = &pathLabel(scene, *dialog.frame, s);
  panel.notice = &addNotice(*panel.text);
  float extraTop = parts.wideButtonRow ? s.button + s.margin : 0;
  panel.content = &makeRowList(scene, *dialog.frame, s, parts.listInsetRight, extraTop);
  panel.emptyList = &emptyListText(scene, *panel.content->parent(), s);
  // Over the list's foot, when some file does not read.
  Transform& list = *panel.content->parent();
  panel.skipped = &makeSkippedFiles(scene, name + "Skipped", list,
                                    {{0, 0}, {1, 0}, {0.5f, 0}, {}, {0, s.button}}, list, s.font);
  panel.content->gameObject().template getComponent<engine::ui::ListLayout>()->overFoot =
      panel.skipped->strip->gameObject().template getComponent<engine::ui::RectTransform>();
  bool clickable = parts.clickableRows;
  Bilingual rowName = Bilingual::from(assets.json("tips.json").at("tips").at("FileRow"));
  panel.rowTemplate = [&scene, s, clickable, rowName](Transform& content) -> ItemFile& {
    ItemFile& row = makeRow(scene, content, s, clickable);
    if (clickable) nameButton(row.gameObject(), rowName);
    return row;
  };
  return panel;
}

// The question asked before starting afresh: over the whole screen, as the other questions, since
// the centre room of a small turned phone is too narrow for its answers beside one another.
void buildNewFilePanel(Scene& scene, Transform& screen, Program::UI::ProgramUI& programUI,
                       const Sizes& s, const json& texts, const Assets& assets) {
  float questionHeight = 2.6f * s.font;  // two lines
  // The answers' captions as large as the file rows' names, under icons of a button's size.
  float captionFont = s.font * 0.75f;
  float answerSide = s.button + s.caption;
  // As wide as its three answers side by side: the question wraps above them.
  float answersWidth = 3 * answerSide + 2 * s.margin;
  Dialog fresh =
      makeDialog(scene, screen, "NewFilePanel",
                 {answersWidth + 2 * s.margin, 3 * s.margin + answerSide + questionHeight});
  auto& newPanel = fresh.root->addComponent<Program::UI::NewFilePanel>();
  newPanel.panel = fresh.body;
  newPanel.programUI = &programUI;
  auto& question = makeBilingualLabel(
      scene, *fresh.frame, "NewFileQuestion",
      {{0, 1}, {1, 1}, {0.5f, 1}, {0, -s.margin}, {-2 * s.margin, questionHeight}},
      Bilingual::from(texts.at("newFile")), s.font);
  question.wrap = true;
  newPanel.question = question.gameObject().getComponent<Program::UI::EditText>();
  auto asking = [&](const char* text, const char* icon, const char* answer) {
    Bilingual said = Bilingual::from(texts.at(text));
    Bilingual yes = Bilingual::from(texts.at(answer));
    return Program::UI::NewFilePanel::Asking{
        {said.russian, said.english}, assets.icon(icon), {yes.russian, yes.english}};
  };
  newPanel.forSkin = asking("newSkin", "arms_classic", "classicArms");
  newPanel.forOthers = asking("newFile", "check", "yes");
  // A row of the answers shown, centred at the bottom.
  GameObject& answers =
      makeRect(scene, *fresh.frame, "NewFileAnswers", Place::at({0.5f, 0}, {0, s.margin}, {}));
  auto& row = answers.addComponent<engine::ui::ListLayout>();
  row.flow = engine::ui::ListLayout::Flow::EvenRows;
  row.cellSize = {answerSide, answerSide};
  row.spacing = s.margin;
  row.padding = 0;
  CaptionedButton yes =
      makeCaptionedIconButton(scene, answers.transform(), "NewFileYes", Place::fill(), answerSide,
                              captionFont, assets.icon("check"), Bilingual::from(texts.at("yes")));
  newPanel.yes = yes.button;
  newPanel.yesIcon = yes.icon;
  newPanel.yesCaption = yes.caption->gameObject().getComponent<Program::UI::EditText>();
  newPanel.slim = makeCaptionedIconButton(scene, answers.transform(), "NewFileSlim", Place::fill(),
                                          answerSide, captionFont, assets.icon("arms_slim"),
                                          Bilingual::from(texts.at("slimArms")))
                      .button;
  newPanel.back = &makeIconButton(scene, answers.transform(), "NewFileBack", Place::fill(),
                                  assets.icon("close"));
}

}  // namespace

void buildFilePanels(Scene& scene, Transform& room, Transform& screen,
                     Program::UI::ProgramUI& programUI, Program::UI::Notice& editorNote,
                     const json& config, const json& texts, const Assets& assets) {
  Sizes s(config);

  Dialog save{};
  // Pictures open from files outside the program on the desktop; the browser takes them from the
  // device into the store instead.
  bool openedFiles = engine::storage::deviceFiles() == nullptr;
  auto& savePanel = makeListPanel<Program::UI::SavePanel>(
      scene, room, programUI, s, texts, assets,
      {"Save", "name", "SaveButton", "save", "SaveToDevice", "save", 0, false, openedFiles}, save);
  savePanel.editorNote = &editorNote;
  if (openedFiles) {
    // Under the path: the way back to the file the picture came from.
    auto& button =
        makeButton(scene, *save.frame, "SaveToOpenedFile", Place::fill(), style::kButton);
    auto row = [&](float top) {
      return Place{{0, 1}, {1, 1}, {0, 1}, {s.margin, -top}, {-2 * s.margin, s.button}};
    };
    placeTwoWays(button.gameObject(), row(Rows::of(s, true).list), row(Rows::of(s, false).list));
    auto& label = makeLabel(scene, button.transform(), "SaveToOpenedFileText",
                            Place::fill(s.margin), "", s.font * 0.8f);
    label.ellipsis = true;
    auto& text = label.gameObject().addComponent<Program::UI::EditText>();
    text.text = &label;
    savePanel.saveBack = &button;
    savePanel.saveBackLabel = &text;
  }

  float previewWidth = s.rowWidth + s.margin;
  Dialog load{};
  auto& loadPanel =
      makeListPanel<Program::UI::LoadPanel>(scene, room, programUI, s, texts, assets,
                                            {"Load", "filter", "LoadButton", "check",
                                             "LoadFromDevice", "load", previewWidth, true, false},
                                            load);
  loadPanel.editorNote = &editorNote;
  GameObject& previewArea = makeRect(scene, *load.frame, "LoadPreviewArea", Place::fill());
  auto beside = [&](float top) {
    return Place::at({1, 1}, {-s.margin, -top},
                     {previewWidth - s.margin, s.rowPicture + s.caption + s.margin});
  };
  placeTwoWays(previewArea, beside(Rows::of(s, true).list), beside(Rows::of(s, false).list));
  loadPanel.takeFile = &makeRow(scene, previewArea.transform(), s, false);
  loadPanel.takeFile->gameObject().setName("LoadPreview");
  // The marked row beside it names the file: the tile shows the picture alone.
  loadPanel.takeFile->text->gameObject().setActive(false);
  loadPanel.rowFace = style::kField;
  loadPanel.chosenRowFace = style::kFieldChosen;
  loadPanel.doubleTapSeconds = config.at("doubleTapSeconds").get<float>();
  buildNewFilePanel(scene, screen, programUI, s, texts, assets);
}

}  // namespace scenes
