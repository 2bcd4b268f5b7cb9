#pragma once

#include "editor/carried_work.h"
#include "palettes/carried_slots.h"
#include "ui/carried_body_switches.h"

// Forgets what the program carries from one editor to the next for the rest of a run (the work,
// the slots, the hidden parts), as a new process would start without it.
inline void StartAFreshRun() {
  Program::Editor::CarriedWork::Forget();
  Program::UI::CarriedSlots::Forget();
  Program::UI::CarriedBodySwitches::Forget();
}
