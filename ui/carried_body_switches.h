#pragma once

#include <optional>

#include "engine/core/run_state.h"
#include "program/body_parts.h"

namespace Program::UI {

// The body panel's switches for the rest of the run: loading a scene destroys the panel and its
// holders, and the editor shows the skin with the parts and the layer the user left when it comes
// back (from the preview, from the main menu).
class CarriedBodySwitches {
 public:
  CarriedBodySwitches() = delete;

  static void Keep(const BodyParts& parts, const DownLayer& layer) {
    kept() = Switches{parts.State(), layer.State()};
  }
  // Sets the new holders as the run left them; in a run's first editor they stay as made.
  static void PutOn(BodyParts& parts, DownLayer& layer) {
    if (!kept()) return;
    parts.SetState(kept()->parts);
    layer.SetState(kept()->layer);
  }

 private:
  struct Switches {
    BodyParts::Shown parts;
    DownLayer::Shown layer;
  };
  static std::optional<Switches>& kept() {
    return engine::RunState::Current().get<std::optional<Switches>>();
  }
};

}  // namespace Program::UI
