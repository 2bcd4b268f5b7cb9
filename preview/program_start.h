#pragma once

#include "engine/core/component.h"
#include "options/notice.h"
#include "program/program_ui.h"

namespace Program {

// The editor scene's start-up: puts the work of the three models carried from the editor's last
// visit in this run (to the preview, to the main menu) back onto them; on the run's first visit,
// the work the last run left in the recovery files, with a note when that brought anything back.
class ProgramStart : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  UI::ProgramUI* programUI = nullptr;
  UI::Notice* notice = nullptr;

  static ProgramStart* Singleton();
  // The registered one; a scene without it is wired wrong.
  static ProgramStart& Required();

 protected:
  void onCreate() override;
  void onStart() override;
  void onDestroy() override;
};

}  // namespace Program
