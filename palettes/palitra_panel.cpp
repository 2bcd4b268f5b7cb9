#include "palettes/palitra_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "program/singleton.h"

namespace Program::UI {

using Registration = Program::Singleton<PalitraPanel>;

PalitraPanel* PalitraPanel::Singleton() { return Registration::Get(); }

void PalitraPanel::onCreate() {
  if (!Registration::Register(*this)) return;
  history_ = std::make_unique<Editor::HistoryButton>();
  colorList_ = std::make_unique<ColorPalitra>();
  mirror_ = std::make_unique<Editor::MirrorPaint>();
}

void PalitraPanel::onStart() {
  backHistory->onClick.add([] { History()->BackHistory(); });
  nextHistory->onClick.add([] { History()->NextHistory(); });
  ColorList()->TakeItem.add(this, &PalitraPanel::EditTakeColor);
  for (ColorItem* item : colorItems) item->Init(*ColorList());
  ColorList()->SetItems(colorItems);
  ColorList()->SetPalitra(palitraDataBase->Palitras.at(0));
  instrument_ = std::make_unique<Editor::Instruments>();
  paint->onClick.add([] { Instrument()->TakePaint(); });
  takeColor->onClick.add([] { Instrument()->TakeColor(); });
  fillColor->onClick.add([] { Instrument()->TakeFillColor(); });
  erase->onClick.add([] { Instrument()->TakeErase(); });
  Instrument()->TakeInstrument.add(this, &PalitraPanel::EditInstrument);
  Instrument()->TakePaint();
  mirror->onClick.add([] { Mirror()->Toggle(); });
  Mirror()->EditMirror.add(this, &PalitraPanel::EditMirror);
  EditMirror();
  openPalitras->onClick.add([this] { programUI->OpenCenterPanel(*menuPaltira); });
  openPicker->onClick.add([this] { programUI->OpenCenterPanel(*colorPickerPanel); });
  menuPaltira->TakePalitra.add(this, &PalitraPanel::SetNewPalitra);
}

void PalitraPanel::SetNewPalitra(const Palitra& palitra) {
  ProjectPalitra colours;
  colours.SetPalitra(palitra);
  ColorList()->SetPalitra(colours);
}

void PalitraPanel::onDestroy() {
  if (!Registration::Unregister(*this)) return;
  instrument_.reset();
  colorList_.reset();
  history_.reset();
  mirror_.reset();
}

void PalitraPanel::EditInstrument() {
  Editor::Instrument selected = Instrument()->InstrumentTake();
  if (selected == Editor::Instrument::None) return;
  auto show = [](engine::ui::Image* image, bool shown) { image->gameObject().setActive(shown); };
  show(paintOn, selected == Editor::Instrument::Paint);
  show(paintOff, selected != Editor::Instrument::Paint);
  show(takeColorOn, selected == Editor::Instrument::TakeColor);
  show(takeColorOff, selected != Editor::Instrument::TakeColor);
  show(fillColorOn, selected == Editor::Instrument::FillColor);
  show(fillColorOff, selected != Editor::Instrument::FillColor);
  show(eraseOn, selected == Editor::Instrument::Erase);
  show(eraseOff, selected != Editor::Instrument::Erase);
}

void PalitraPanel::EditMirror() {
  mirrorOn->gameObject().setActive(Mirror()->IsOn());
  mirrorOff->gameObject().setActive(!Mirror()->IsOn());
}

void PalitraPanel::EditTakeColor() {
  engine::Transform& slot = ColorList()->GetCurrentItem()->transform();
  pointTake->setPosition(slot.position());
  pointTake->setParent(&slot, true);
  // Keep the marker where it was put when the next layout places it in its new parent.
  if (auto* rect = pointTake->gameObject().getComponent<engine::ui::RectTransform>()) {
    rect->adoptLocalPosition();
  }
}

}  // namespace Program::UI
