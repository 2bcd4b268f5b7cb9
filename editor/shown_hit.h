#pragma once

#include <optional>

#include "editor/model.h"
#include "engine/core/scene.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"

namespace Program::Editor {

// The hit on the texel the user sees under a ray through the model: the ray passes through the
// transparent texels of the parts that show what lies beneath them (the skin's outer layer) and
// stops at the first texel shown. Every tool, and the camera asking whether a touch is on the
// model, take the hit from here.
std::optional<engine::RaycastHit> ShownHit(const Model& model, const engine::Scene& scene,
                                           const engine::Ray& ray, engine::LayerMask mask);

}  // namespace Program::Editor
