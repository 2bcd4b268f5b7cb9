#pragma once

#include <cstdint>

#include "engine/core/event.h"

namespace Program::Editor {

enum class Instrument : std::int32_t {
  None = 0,
  Paint = 1,
  TakeColor = 2,
  FillColor = 3,
  Erase = 4,
  Lighten = 5,
  Darken = 6,
  Noise = 7,
  Replace = 8
};

// The tool selection; raises TakeInstrument after it changes. It remembers the tool chosen before
// the present one, so that one tap goes back and forth between the two.
class Instruments {
 public:
  static constexpr const char* kName = "tool selection (Instruments)";
  static constexpr const char* kMadeBy =
      "the tool panel, PalitraPanel, in scenes/editor_panels.cpp";
  engine::Event<> TakeInstrument;

  Instrument InstrumentTake() const { return instrumentTake; }
  // The tool chosen before the present one; None until a second tool was chosen.
  Instrument Previous() const { return previous; }
  void TakePaint() { Take(Instrument::Paint); }
  void TakeColor() { Take(Instrument::TakeColor); }
  void TakeFillColor() { Take(Instrument::FillColor); }
  void TakeErase() { Take(Instrument::Erase); }
  // Selects no tool. No button offers it; scripts use it to check that nothing acts.
  void TakeNone() { Take(Instrument::None); }
  void Take(Instrument instrument) {
    if (instrumentTake == instrument) return;
    if (instrumentTake != Instrument::None) previous = instrumentTake;
    instrumentTake = instrument;
    TakeInstrument.raise();
  }
  // Goes back to the tool chosen before; the present one becomes the one before.
  void TakePrevious() {
    if (previous != Instrument::None) Take(previous);
  }

 private:
  Instrument instrumentTake = Instrument::None;
  Instrument previous = Instrument::None;
};

}  // namespace Program::Editor
