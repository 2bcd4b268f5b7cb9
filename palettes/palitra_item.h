#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "palettes/palitra.h"

namespace Program::UI {

class MenuPaltira;

// One row of the palette library: its number, a strip of its colours, and a button that marks it
// and applies it.
class PalitraItem : public engine::Component {
 public:
  using Component::Component;

  // Set in the row template.
  engine::ui::Button* button = nullptr;
  engine::ui::Image* face = nullptr;  // the background, which the library marks the tapped row on
  engine::ui::Text* text = nullptr;
  std::vector<engine::ui::Image*> swatches;  // show the palette's first colours; the rest hide
  // The palette's own name over the swatches, shown for a palette that has one; the swatches
  // give it nameHeight of theirs.
  engine::ui::Text* name = nullptr;
  engine::ui::RectTransform* swatchStrip = nullptr;
  float nameHeight = 0;

  // Shows the palette under its number and its name, if any; a click hands it to the library.
  void Init(const Palitra& palitra, MenuPaltira& menuPaltira, int num);
  int Number() const { return number_; }

 protected:
  void onCreate() override;

 private:
  Palitra palitra_;
  int number_ = 0;
  float stripHeight_ = 0;  // the swatches' height change with no name shown
  bool clickWired_ = false;
};

}  // namespace Program::UI
