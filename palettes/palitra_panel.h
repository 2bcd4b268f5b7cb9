#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "palettes/color_item.h"
#include "palettes/color_picker_panel.h"
#include "palettes/menu_paltira.h"
#include "palettes/palitra.h"
#include "program/brush_size.h"
#include "program/color_palitra.h"
#include "program/history_button.h"
#include "program/holder.h"
#include "program/instruments.h"
#include "program/mirror_paint.h"
#include "program/program_ui.h"

namespace Program::UI {

// The tool panel: the tool buttons (a family of tools each, ToolFamilies takes their taps) and
// the mirror switch with their on and off images, the
// colour slots with the marker on the selected one, and undo and redo. It makes the editor's
// shared holders of the tool selection, mirror painting, the colour slots and the undo events, and
// drops them when it goes.
class PalitraPanel : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  ColorPickerPanel* colorPickerPanel = nullptr;
  engine::ui::Button* openPicker = nullptr;
  ProgramUI* programUI = nullptr;
  std::shared_ptr<const PalitraDataBase> palitraDataBase;
  engine::ui::Button* openPalitras = nullptr;
  MenuPaltira* menuPaltira = nullptr;
  engine::ui::Button* paint = nullptr;
  engine::ui::Image* paintOn = nullptr;
  engine::ui::Image* paintOff = nullptr;
  engine::ui::Button* takeColor = nullptr;
  engine::ui::Image* takeColorOn = nullptr;
  engine::ui::Image* takeColorOff = nullptr;
  engine::ui::Button* fillColor = nullptr;
  engine::ui::Image* fillColorOn = nullptr;
  engine::ui::Image* fillColorOff = nullptr;
  engine::ui::Button* erase = nullptr;
  engine::ui::Image* eraseOn = nullptr;
  engine::ui::Image* eraseOff = nullptr;
  engine::ui::Button* shade = nullptr;  // lighten, darken and noise
  engine::ui::Image* shadeOn = nullptr;
  engine::ui::Image* shadeOff = nullptr;
  engine::ui::Button* mirror = nullptr;
  engine::ui::Image* mirrorOn = nullptr;
  engine::ui::Image* mirrorOff = nullptr;
  std::vector<ColorItem*> colorItems;
  engine::Transform* pointTake = nullptr;
  engine::ui::Button* backHistory = nullptr;
  engine::ui::Button* nextHistory = nullptr;

  static Editor::Instruments* Instrument() { return Holder<Editor::Instruments>::Get(); }
  static ColorPalitra* ColorList() { return Holder<ColorPalitra>::Get(); }
  static Editor::HistoryButton* History() { return Holder<Editor::HistoryButton>::Get(); }
  static Editor::MirrorPaint* Mirror() { return Holder<Editor::MirrorPaint>::Get(); }
  static PalitraPanel* Singleton();
  // The registered one; a scene without it is wired wrong.
  static PalitraPanel& Required();

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void EditInstrument();
  void EditTakeColor();
  void EditMirror();
  void SetNewPalitra(const Palitra& palitra);
  // The slots as this run left them, or the first built-in palette in a run's first editor.
  void ShowSlotsOfTheRun();
};

}  // namespace Program::UI
