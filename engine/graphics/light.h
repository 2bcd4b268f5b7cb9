#pragma once

#include "engine/core/component.h"
#include "engine/core/transform.h"
#include "engine/graphics/color.h"
#include "engine/math/vector.h"

namespace engine {

// Sunlight: parallel rays that travel along the object's -z axis (the way a camera looks). A mesh
// surface gets its albedo times the ambient colour, plus the light's colour times how squarely it
// faces the light; its emission adds on top. A scene without a light is unlit: meshes show only
// their emission, which is how the editor shows exact texels.
class DirectionalLight : public Component {
 public:
  using Component::Component;

  Color color{1, 1, 1, 1};
  float intensity = 1;
  // Reaches every surface alike, also those turned away from the light.
  Color ambient{0, 0, 0, 1};

  // The way the rays travel, in world space.
  Vec3 direction() const { return transform().rotation() * Vec3{0, 0, -1}; }
};

}  // namespace engine
