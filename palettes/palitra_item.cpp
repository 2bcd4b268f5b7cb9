#include "palettes/palitra_item.h"

#include <string>

#include "engine/core/game_object.h"
#include "palettes/menu_paltira.h"

namespace Program::UI {

void PalitraItem::Init(const Palitra& palitra, MenuPaltira& menuPaltira, int num) {
  text->text = std::to_string(num);
  for (std::size_t i = 0; i < swatches.size(); ++i) {
    bool shown = i < palitra.A.size();
    swatches[i]->gameObject().setActive(shown);
    if (shown) swatches[i]->color = {palitra.R[i], palitra.G[i], palitra.B[i], 1};
  }
  button->onClick.add([&menuPaltira, palitra] { menuPaltira.NewTakePalitra(palitra); });
}

}  // namespace Program::UI
