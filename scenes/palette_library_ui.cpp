/*
 * Builds the palette library's dialog and hands its widgets to the MenuPaltira component on the
 * dialog's root. The buttons, the notice and the scrolling list are made once, here. The rows are
 * not: the library gets a rowTemplate function, and each call of it builds and names one
 * PalitraItem under the parent it is given. That function keeps a reference to the scene, so it
 * must not be called after the scene is gone.
 */
#include "scenes/palette_library_ui.h"

#include <string>

#include "engine/storage/device_files.h"
#include "engine/ui/list_layout.h"
#include "engine/ui/scroll_view.h"
#include "scenes/widgets.h"

namespace scenes {

using engine::Transform;
using engine::Vec2;

namespace {

// Builds one row with its parts wired but without content: both labels are empty and the swatches
// white until something fills them in. The row stretches across the content's width and hangs from
// its top edge.
Program::UI::PalitraItem& makePaletteRow(engine::Scene& scene, Transform& content, float height,
                                         float font, int swatchCount) {
  auto& face = makeButton(scene, content, "PaletteRow",
                          {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, height}}, style::kField);
  // Built switched off, so that its parts come to life only once they are wired.
  face.gameObject().setActive(false);
  auto& row = face.gameObject().addComponent<Program::UI::PalitraItem>();
  row.button = &face;
  row.face = face.gameObject().getComponent<engine::ui::Image>();
  row.text = &makeLabel(scene, face.transform(), "PaletteNumber",
                        {{0, 0}, {0, 1}, {0, 0.5f}, {8, 0}, {height, 0}}, "", font);
  // The colours in a strip after the number, sharing the row's width, below the palette's name
  // when it has one.
  float nameHeight = font * 0.7f;
  // The right edge lies 6 in from the row's, and the width is the row's less height + 18, so the
  // left edge falls at height + 12. That is 4 past the number label, which runs from 8 to height +
  // 8. The swatch strip uses the same sum, so the two line up.
  row.name =
      &makeLabel(scene, face.transform(), "PaletteName",
                 {{0, 1}, {1, 1}, {1, 1}, {-6, -4}, {-(height + 18), nameHeight}}, "", font * 0.6f);
  row.name->alignment = engine::ui::TextAlignment::Left;
  row.name->ellipsis = true;
  row.nameHeight = nameHeight;
  engine::GameObject& strip = makeRect(scene, face.transform(), "PaletteSwatches",
                                       {{0, 0}, {1, 1}, {1, 0}, {-6, 6}, {-(height + 18), -12}});
  row.swatchStrip = strip.getComponent<engine::ui::RectTransform>();
  for (int i = 0; i < swatchCount; ++i) {
    // The anchors are fractions of the strip, so the swatches follow its width. With 4 swatches
    // the second spans 0.25 to 0.5, and the -3 in its size leaves a gap of 3 to each neighbour. A
    // count of 0 skips the loop and its division.
    float from = static_cast<float>(i) / static_cast<float>(swatchCount);
    float to = static_cast<float>(i + 1) / static_cast<float>(swatchCount);
    Place at{{from, 0}, {to, 1}, {0.5f, 0.5f}, {}, {-3, 0}};
    auto& swatch = makeImage(scene, strip.transform(), "PaletteSwatch", at, {1, 1, 1, 1});
    // The swatches let the pointer through, so that a press on a colour still reaches the row's
    // button.
    swatch.raycastTarget = false;
    row.swatches.push_back(&swatch);
  }
  face.gameObject().setActive(true);
  return row;
}

}  // namespace

Program::UI::MenuPaltira& buildPaletteLibrary(engine::Scene& scene, Transform& room,
                                              const nlohmann::json& config, const Assets& assets,
                                              int slotCount) {
  // The sizes are read with at(), which throws on a missing key, so an incomplete config stops the
  // build here and not in a half-made dialog.
  Vec2 size{config.at("dialogWidth").get<float>(), config.at("dialogHeight").get<float>()};
  float margin = config.at("margin").get<float>();
  float button = config.at("buttonSize").get<float>();
  float rowHeight = config.at("rowHeight").get<float>();
  float font = config.at("fontSize").get<float>();

  // Room below the list for a row of buttons.
  Dialog dialog = makeDialog(scene, room, "PaletteLibrary", size + Vec2{0, button + margin});
  auto& library = dialog.root->addComponent<Program::UI::MenuPaltira>();
  library.panel = dialog.body;
  library.palitraData = assets.palettes();
  library.rowFace = style::kField;
  library.chosenRowFace = style::kFieldChosen;
  // Places a button along the top edge, counted from the right corner. With a margin of 10 and
  // buttons of 40, positions 0, 1 and 2 give x = -10, -60 and -110.
  auto corner = [&](int fromRight, const char* name, const char* icon) {
    float x = -(margin + static_cast<float>(fromRight) * (button + margin));
    return &makeIconButton(scene, *dialog.frame, name,
                           Place::at({1, 1}, {x, -margin}, {button, button}), assets.icon(icon));
  };
  library.breakBut = corner(0, "PaletteBack", "back");
  library.deletFile = corner(1, "PaletteDelete", "bin");
  library.saveFile = corner(2, "PaletteSave", "save");
  // The notice takes what the three corner buttons leave of the top strip: the width it gives up
  // covers the buttons, the margins around them and its own left margin. A fourth corner button
  // would need this sum changed.
  auto& noticeLabel =
      makeLabel(scene, *dialog.frame, "PaletteNotice",
                {{0, 1}, {1, 1}, {0, 1}, {margin, -margin}, {-(5 * margin + 3 * button), button}},
                "", font * 0.6f, style::kSubtleText);
  noticeLabel.alignment = engine::ui::TextAlignment::Left;
  noticeLabel.wrap = true;
  library.notice = &addNotice(noticeLabel);

  // Along the bottom: the slots to other programs as a GIMP palette, and in the browser a palette
  // file from the device.
  // The tag, if any, is one short word that fits the button; the button's tip says the rest.
  auto bottomLeft = [&](int fromLeft, const char* name, const char* icon, const char* tag) {
    float x = margin + static_cast<float>(fromLeft) * (button + margin);
    auto& made =
        makeIconButton(scene, *dialog.frame, name, Place::at({0, 0}, {x, margin}, {button, button}),
                       assets.icon(icon));
    if (*tag != '\0') {
      makeLabel(scene, made.transform(), std::string(name) + "Tag",
                {{0, 0}, {1, 0}, {0.5f, 0}, {0, 0}, {0, font * 0.8f}}, tag, font * 0.75f);
    }
    return &made;
  };
  library.exportGpl = bottomLeft(0, "PaletteExport", "save", "GPL");
  // Without device files the button is not made, and fromDevice is not assigned here.
  if (engine::storage::deviceFiles() != nullptr) {
    library.fromDevice = bottomLeft(1, "PaletteFromDevice", "load", "");
  }

  // The list starts below the top row of buttons and ends above the bottom row, with a margin on
  // both sides of each row.
  float top = 2 * margin + button;
  float bottom = 2 * margin + button;
  engine::GameObject& view =
      makeImage(scene, *dialog.frame, "PaletteList",
                {{0, 0}, {1, 1}, {0, 1}, {margin, -top}, {-2 * margin, -top - bottom}},
                {0, 0, 0, 0.25f})
          .gameObject();
  view.addComponent<engine::ui::Mask>();
  auto& scroll = view.addComponent<engine::ui::ScrollView>();
  // The content is pinned to the view's top edge with its pivot there, so it grows downwards from
  // a height of 0 and the first row stays at the top.
  engine::GameObject& content = makeRect(scene, view.transform(), "PaletteListContent",
                                         {{0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 0}});
  auto& list = content.addComponent<engine::ui::ListLayout>();
  list.flow = engine::ui::ListLayout::Flow::Stack;
  list.spacing = 4;
  list.cellSize.y = rowHeight;  // every row's height: the library makes rows only for those in view
  scroll.content = content.getComponent<engine::ui::RectTransform>();
  library.content = &content.transform();
  // Along the bottom, right of the buttons there, when a saved palette does not read.
  float besideButtons = margin + 2 * (button + margin);
  // The space for two bottom buttons is kept even when only the export button was made.
  library.skipped = &makeSkippedFiles(
      scene, "PaletteSkipped", *dialog.frame,
      {{0, 0}, {1, 0}, {0, 0}, {besideButtons, margin}, {-(besideButtons + margin), button}},
      view.transform(), font);
  // Read once, outside the row function, so that a missing tip shows while the scene is built and
  // not when the first row is made.
  Bilingual rowName = Bilingual::from(assets.json("tips.json").at("tips").at("PaletteRow"));
  // All but the scene is captured by value, because this function's locals are gone when the
  // library asks for rows. The rowHeight must stay the one given to the list's cellSize, or the
  // rows would not fit their places.
  library.rowTemplate = [&scene, rowHeight, font, slotCount,
                         rowName](Transform& parent) -> Program::UI::PalitraItem& {
    Program::UI::PalitraItem& row = makePaletteRow(scene, parent, rowHeight, font, slotCount);
    nameButton(row.gameObject(), rowName);
    return row;
  };
  return library;
}

}  // namespace scenes
