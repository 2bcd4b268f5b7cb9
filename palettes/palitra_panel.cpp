/*
 * Sets up the tool panel and the shared state behind it. onCreate checks the scene references and
 * makes four holders; onStart fills the colour slots, makes the tool holder and subscribes to the
 * holders' events. Buttons change the holders, and the holders' events lead back here to redraw
 * the on and off images and the slot marker. onDestroy stores the slots for the next panel and
 * then drops the holders.
 */
#include "palettes/palitra_panel.h"

#include "engine/core/game_object.h"
#include "engine/ui/rect_transform.h"
#include "palettes/carried_slots.h"
#include "program/scene_wiring.h"
#include "program/singleton.h"

namespace Program::UI {

using Registration = Program::Singleton<PalitraPanel>;

PalitraPanel* PalitraPanel::Singleton() { return Registration::Get(); }

PalitraPanel& PalitraPanel::Required() {
  return Registration::Required("PalitraPanel", "scenes/editor_panels.cpp");
}

void PalitraPanel::onCreate() {
  if (!Registration::Register(*this)) return;
  SceneReferences(*this, "scenes/editor_panels.cpp")
      .Need("colorPickerPanel", colorPickerPanel)
      .Need("openPicker", openPicker)
      .Need("programUI", programUI)
      .Need("palitraDataBase", palitraDataBase)
      .Need("openPalitras", openPalitras)
      .Need("menuPaltira", menuPaltira)
      .Need("paint", paint)
      .Need("paintOn", paintOn)
      .Need("paintOff", paintOff)
      .Need("takeColor", takeColor)
      .Need("takeColorOn", takeColorOn)
      .Need("takeColorOff", takeColorOff)
      .Need("fillColor", fillColor)
      .Need("fillColorOn", fillColorOn)
      .Need("fillColorOff", fillColorOff)
      .Need("erase", erase)
      .Need("eraseOn", eraseOn)
      .Need("eraseOff", eraseOff)
      .Need("shade", shade)
      .Need("shadeOn", shadeOn)
      .Need("shadeOff", shadeOff)
      .Need("mirror", mirror)
      .Need("mirrorOn", mirrorOn)
      .Need("mirrorOff", mirrorOff)
      .Need("colorItems", colorItems)
      .Need("pointTake", pointTake)
      .Need("backHistory", backHistory)
      .Need("nextHistory", nextHistory)
      .Check();
  // These come after Check, so a panel with faulty wiring leaves no holders behind.
  Holder<Editor::HistoryButton>::Make();
  Holder<ColorPalitra>::Make();
  Holder<Editor::MirrorPaint>::Make();
  Holder<Editor::BrushSize>::Make();
}

void PalitraPanel::onStart() {
  // The handlers look the holder up at the click and capture no pointer to it, which onDestroy
  // could otherwise leave dangling.
  backHistory->onClick.add([] { History()->BackHistory(); });
  nextHistory->onClick.add([] { History()->NextHistory(); });
  // Subscribed before the slots are filled below, so a selection announced during the filling
  // already moves the marker.
  ColorList()->TakeItem.add(this, &PalitraPanel::EditTakeColor);
  ColorList()->SetSlots(static_cast<int>(colorItems.size()));
  for (std::size_t slot = 0; slot < colorItems.size(); ++slot) {
    colorItems[slot]->Init(*ColorList(), static_cast<int>(slot));
  }
  ShowSlotsOfTheRun();
  Holder<Editor::Instruments>::Make();
  // Subscribed before paint is taken: the tool images get their first state through this event, as
  // no direct call to EditInstrument follows, unlike EditMirror below.
  Instrument()->TakeInstrument.add(this, &PalitraPanel::EditInstrument);
  Instrument()->TakePaint();
  mirror->onClick.add([] { Mirror()->Toggle(); });
  Mirror()->EditMirror.add(this, &PalitraPanel::EditMirror);
  EditMirror();
  openPalitras->onClick.add([this] { programUI->OpenCenterPanel(*menuPaltira); });
  openPicker->onClick.add([this] { programUI->OpenCenterPanel(*colorPickerPanel); });
  menuPaltira->TakePalitra.add(this, &PalitraPanel::SetNewPalitra);
}

void PalitraPanel::ShowSlotsOfTheRun() {
  const CarriedSlots::Slots* kept = CarriedSlots::Find();
  if (kept == nullptr) {
    ColorList()->SetColors(palitraDataBase->Palitras.at(0).Colors);
    return;
  }
  ColorList()->SetColors(kept->colors);
  // Taken after the colours are in. With a Count() of 10, a kept index of 9 is selected again and
  // one of 10 is skipped, leaving the selection SetColors left.
  if (kept->current < ColorList()->Count()) ColorList()->Take(kept->current);
}

void PalitraPanel::SetNewPalitra(const Palitra& palitra) {
  // The slots take a list of colours while a library palette holds separate channel arrays;
  // ProjectPalitra converts between them.
  ProjectPalitra colours;
  colours.SetPalitra(palitra);
  ColorList()->SetColors(colours.Colors);
}

void PalitraPanel::onDestroy() {
  // A panel that was not the registered one stops here, because the holders belong to another
  // panel.
  if (!Registration::Unregister(*this)) return;
  // A panel whose wiring check failed made no holders and has no slots to keep.
  if (ColorList() != nullptr) CarriedSlots::Keep(*ColorList());
  // Dropped after the slots are stored, since Keep reads them from the ColorPalitra holder.
  Holder<Editor::Instruments>::Drop();
  Holder<ColorPalitra>::Drop();
  Holder<Editor::HistoryButton>::Drop();
  Holder<Editor::MirrorPaint>::Drop();
  Holder<Editor::BrushSize>::Drop();
}

void PalitraPanel::EditInstrument() {
  Editor::Instrument selected = Instrument()->InstrumentTake();
  // With no tool selected the images stay as they were.
  if (selected == Editor::Instrument::None) return;
  auto show = [](engine::ui::Image* image, bool shown) { image->gameObject().setActive(shown); };
  using I = Editor::Instrument;
  // Shows exactly one image of the pair, so a button cannot appear both on and off.
  auto family = [&](engine::ui::Image* on, engine::ui::Image* off, bool selectedHere) {
    show(on, selectedHere);
    show(off, !selectedHere);
  };
  family(paintOn, paintOff, selected == I::Paint);
  family(takeColorOn, takeColorOff, selected == I::TakeColor);
  // Several tools can share a button: taking Replace lights the fill button just as FillColor
  // does.
  family(fillColorOn, fillColorOff, selected == I::FillColor || selected == I::Replace);
  family(eraseOn, eraseOff, selected == I::Erase);
  family(shadeOn, shadeOff,
         selected == I::Lighten || selected == I::Darken || selected == I::Noise);
}

void PalitraPanel::EditMirror() {
  mirrorOn->gameObject().setActive(Mirror()->IsOn());
  mirrorOff->gameObject().setActive(!Mirror()->IsOn());
}

void PalitraPanel::EditTakeColor() {
  int current = ColorList()->Current();
  // A selected index without an item leaves the marker where it is: with 8 items, 7 moves it and 8
  // does not.
  if (current >= static_cast<int>(colorItems.size())) return;
  engine::Transform& slot = colorItems[static_cast<std::size_t>(current)]->transform();
  pointTake->setParent(&slot, false);
  // Centred on the slot, wherever the layout puts the slot.
  if (auto* rect = pointTake->gameObject().getComponent<engine::ui::RectTransform>()) {
    // Anchors and pivot at one half with no offset put the two middles together whatever the
    // marker's size.
    rect->anchorMin = rect->anchorMax = rect->pivot = {0.5f, 0.5f};
    rect->anchoredPosition = {};
  }
}

}  // namespace Program::UI
