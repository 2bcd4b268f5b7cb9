#pragma once

#include "editor/carried_work.h"
#include "editor/edit_model.h"
#include "engine/core/component.h"
#include "options/notice.h"

namespace Program::Editor {

// Keeps the models' work as it changes: in memory for the editor's next visit in this run
// (CarriedWork), and in the recovery files for the next run, written in the background so that a
// stroke costs no more than before. A recovery file that cannot be written is logged and shown.
class KeepWork : public engine::Component {
 public:
  using Component::Component;

  // Set in the scene.
  EditModel* editModel = nullptr;
  UI::Notice* notice = nullptr;

 protected:
  void onStart() override;
  void update() override;

 private:
  void Keep(ModelKind kind);
};

}  // namespace Program::Editor
