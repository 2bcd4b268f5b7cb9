/*
 * Loads the editor scene on the button's click or on Escape.
 */
#include "preview/back_editor.h"

#include "engine/core/runtime.h"
#include "program/scene_index.h"
#include "program/scene_wiring.h"

namespace Program {

void BackEditor::onStart() {
  SceneReferences(*this, "scenes/preview_scene.cpp").Need("button", button).Check();
  button->onClick.add(this, &BackEditor::Back);
  wired_ = button;
}

void BackEditor::onDestroy() {
  // The weak reference gives null if the button was destroyed first, so nothing is unsubscribed
  // then.
  if (engine::ui::Button* wired = wired_.get()) wired->onClick.remove(this, &BackEditor::Back);
}

void BackEditor::update() {
  for (const engine::KeyPress& press : runtime().input().keysPressed()) {
    // Escape together with Ctrl or Alt does not leave the preview.
    if (press.key == engine::Key::Escape && !press.ctrl && !press.alt) Back();
  }
}

void BackEditor::Back() { runtime().loadScene(kEditorScene); }

}  // namespace Program
