#pragma once

#include "editor/carried_work.h"
#include "editor/recovery_files.h"
#include "options/controller_laguage.h"
#include "palettes/carried_slots.h"
#include "program/recent_colors.h"
#include "ui/carried_body_switches.h"

// Forgets what the program carries for the rest of a run (the work, the slots, the hidden parts,
// the recent colours, the language, the recovery folder it holds), as a new process would start
// without it: in Russian, until the system's language or the options say otherwise.
inline void StartAFreshRun() {
  Program::Editor::RecoveryFiles::EndRun();
  Program::Editor::CarriedWork::Forget();
  Program::UI::CarriedSlots::Forget();
  Program::UI::CarriedBodySwitches::Forget();
  Program::UI::RecentColors::Kept().Set({});
  Program::UI::ControllerLaguage::StartIn("ru");
}
