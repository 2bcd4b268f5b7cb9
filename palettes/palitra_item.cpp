/*
 * Fills one library row from a palette and passes a click back to the library. onCreate must run
 * before Init, as it records the full strip height.
 */
#include "palettes/palitra_item.h"

#include <string>

#include "engine/core/game_object.h"
#include "palettes/menu_paltira.h"
#include "program/scene_wiring.h"

namespace Program::UI {

void PalitraItem::onCreate() {
  SceneReferences(*this, "scenes/palette_library_ui.cpp")
      .Need("button", button)
      .Need("face", face)
      .Need("text", text)
      .Need("swatches", swatches)
      .Need("name", name)
      .Need("swatchStrip", swatchStrip)
      .Check();
  stripHeight_ = swatchStrip->sizeDelta.y;
}

void PalitraItem::Init(const Palitra& palitra, MenuPaltira& menuPaltira, int num) {
  text->text = std::to_string(num);
  bool named = !palitra.Name.empty();
  name->text = palitra.Name;
  name->gameObject().setActive(named);
  // Measured from the recorded height, so a reused row does not keep shrinking: 40 with a
  // nameHeight of 12 gives 28 when named, 40 when not.
  swatchStrip->sizeDelta.y = stripHeight_ - (named ? nameHeight : 0);
  for (std::size_t i = 0; i < swatches.size(); ++i) {
    bool shown = i < palitra.A.size();
    swatches[i]->gameObject().setActive(shown);
    if (shown) swatches[i]->color = {palitra.R[i], palitra.G[i], palitra.B[i], 1};
  }
  palitra_ = palitra;
  number_ = num;
  // A row of the library shows one palette after another as the list scrolls.
  if (!clickWired_) {
    // Reads the members at the click, so one handler serves whatever palette the row shows by
    // then.
    button->onClick.add([this, &menuPaltira] { menuPaltira.RowTapped(number_, palitra_); });
    clickWired_ = true;
  }
}

}  // namespace Program::UI
