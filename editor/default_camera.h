#pragma once

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/run_state.h"
#include "engine/ui/button.h"
#include "program/scene_wiring.h"

namespace Program::Editor {

// The view's reset button: a click raises the class-wide ClickButton event.
class DefaultCamera : public engine::Component {
 public:
  using Component::Component;

  engine::ui::Button* button = nullptr;  // set in the scene

  // Class-wide: kept in the run's state, like every value that outlives a scene.
  static engine::Event<>& ClickButton() {
    struct Clicked {
      engine::Event<> event;
    };
    return engine::RunState::Current().get<Clicked>().event;
  }

 protected:
  void onStart() override {
    SceneReferences(*this, "scenes/editor_panels.cpp").Need("button", button).Check();
    button->onClick.add([] { ClickButton().raise(); });
  }
};

}  // namespace Program::Editor
