#pragma once

#include <optional>

#include "program/body_parts.h"

namespace Program::UI {

// The body panel's switches for the rest of the run: loading a scene destroys the panel and its
// holders, and the editor shows the skin with the parts and the layer the user left when it comes
// back (from the preview, from the main menu).
class CarriedBodySwitches {
 public:
  CarriedBodySwitches() = delete;

  static void Keep(const BodyParts& parts, const DownLayer& layer) {
    kept = Switches{parts.IsHead(), parts.IsBody(),  parts.IsLHand(), parts.IsRHand(),
                    parts.IsLFut(), parts.IsRFut(), layer.Show()};
  }
  // Sets the new holders as the run left them; in a run's first editor they stay as made.
  static void PutOn(BodyParts& parts, DownLayer& layer) {
    if (!kept) return;
    parts.SetIsHead(kept->head);
    parts.SetIsBody(kept->body);
    parts.SetIsLHand(kept->lhand);
    parts.SetIsRHand(kept->rhand);
    parts.SetIsLFut(kept->lfut);
    parts.SetIsRFut(kept->rfut);
    layer.SetShow(kept->layers);
  }
  // As a new run of the program has it (tests run many in one process).
  static void Forget() { kept.reset(); }

 private:
  struct Switches {
    bool head, body, lhand, rhand, lfut, rfut;
    LayerShow layers;
  };
  static inline std::optional<Switches> kept;
};

}  // namespace Program::UI
