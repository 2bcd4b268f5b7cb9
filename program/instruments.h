#pragma once

#include <cstdint>

#include "engine/core/event.h"

namespace Program::Editor {

enum class Instrument : std::int32_t {
  None = 0,
  Paint = 1,
  TakeColor = 2,
  FillColor = 3,
  Erase = 4
};

// The tool selection; raises TakeInstrument after it changes.
class Instruments {
 public:
  static constexpr const char* kName = "tool selection (Instruments)";
  static constexpr const char* kMadeBy =
      "the tool panel, PalitraPanel, in scenes/editor_panels.cpp";
  engine::Event<> TakeInstrument;

  Instrument InstrumentTake() const { return instrumentTake; }
  void TakePaint() { Take(Instrument::Paint); }
  void TakeColor() { Take(Instrument::TakeColor); }
  void TakeFillColor() { Take(Instrument::FillColor); }
  void TakeErase() { Take(Instrument::Erase); }
  // Selects no tool. No button offers it; scripts use it to check that nothing acts.
  void TakeNone() { Take(Instrument::None); }

 private:
  void Take(Instrument instrument) {
    if (instrumentTake == instrument) return;
    instrumentTake = instrument;
    TakeInstrument.raise();
  }

  Instrument instrumentTake = Instrument::None;
};

}  // namespace Program::Editor
