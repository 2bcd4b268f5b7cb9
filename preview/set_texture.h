#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/graphics/mesh_renderer.h"

namespace Program {

// In the preview: dresses the character in the skin handed over from the editor, as both the
// main texture and the emission map of each of its renderers.
class SetTexture : public engine::Component {
 public:
  using Component::Component;

  std::vector<engine::MeshRenderer*> renderers;  // set in the scene

 protected:
  void onStart() override;
};

}  // namespace Program
