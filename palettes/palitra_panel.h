#pragma once

#include <memory>
#include <vector>

#include "editor/history_button.h"
#include "editor/instruments.h"
#include "editor/mirror_paint.h"
#include "engine/core/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "palettes/color_item.h"
#include "palettes/color_palitra.h"
#include "palettes/color_picker_panel.h"
#include "palettes/menu_paltira.h"
#include "palettes/palitra.h"
#include "ui/program_ui.h"

namespace Program::UI {

// The tool panel: the four tool buttons and the mirror switch with their on and off images, the
// colour slots with the marker on the selected one, and undo and redo. It owns the editor's shared
// holders of the tool selection, mirror painting, the colour slots and the undo events.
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
  engine::ui::Button* mirror = nullptr;
  engine::ui::Image* mirrorOn = nullptr;
  engine::ui::Image* mirrorOff = nullptr;
  std::vector<ColorItem*> colorItems;
  engine::Transform* pointTake = nullptr;
  engine::ui::Button* backHistory = nullptr;
  engine::ui::Button* nextHistory = nullptr;

  static Editor::Instruments* Instrument() { return instrument_.get(); }
  static ColorPalitra* ColorList() { return colorList_.get(); }
  static Editor::HistoryButton* History() { return history_.get(); }
  static Editor::MirrorPaint* Mirror() { return mirror_.get(); }
  static PalitraPanel* Singleton();

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;

 private:
  void EditInstrument();
  void EditTakeColor();
  void EditMirror();
  void SetNewPalitra(const Palitra& palitra);

  static inline std::unique_ptr<Editor::Instruments> instrument_;
  static inline std::unique_ptr<ColorPalitra> colorList_;
  static inline std::unique_ptr<Editor::HistoryButton> history_;
  static inline std::unique_ptr<Editor::MirrorPaint> mirror_;
};

}  // namespace Program::UI
