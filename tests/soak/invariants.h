#pragma once

#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace soak {

// What must hold in every frame of any scene, whatever the user did: each model's history keeps
// at most its limit of records and points at one of them, at most one centre panel is open, and
// each model's texture has its model's size. Returns a line for each thing that does not hold.
std::vector<std::string> violations(const engine::Scene& scene);

}  // namespace soak
