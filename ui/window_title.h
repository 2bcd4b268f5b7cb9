#pragma once

#include <string>

#include "editor/edit_model.h"
#include "engine/core/component.h"

namespace Program::UI {

// Names the current model's stored file in the window's title (the browser tab's too) and marks
// a picture changed since it was saved or loaded: "castle • — blockpaint".
class WindowTitle : public engine::Component {
 public:
  using Component::Component;

  Editor::EditModel* editModel = nullptr;  // set in the scene

  // The title for a model's file name (empty: a picture no file holds) and whether it changed
  // since.
  static std::string TitleOf(const std::string& fileName, Editor::ModelKind kind, bool changed,
                             bool english);

 protected:
  void onStart() override;
  void update() override;
  void onDestroy() override;
};

}  // namespace Program::UI
