#pragma once

#include <stdexcept>
#include <string>

#include "editor/model.h"
#include "engine/core/runtime.h"
#include "engine/graphics/camera.h"
#include "scenes/box_mesh.h"

namespace app {

// Looking into the running scene from outside, as scripts and tests do. Each throws
// std::runtime_error with a clear message when the thing asked for is not there.

engine::GameObject& findObject(engine::Runtime& runtime, const std::string& path);
engine::Camera& mainCamera(engine::Runtime& runtime);
// "skin", "item" or "block" of the editor scene.
Program::Editor::Model& findModel(const std::string& which);
// The screen point (pixels, origin bottom-left) of the point (s, t) on a face of an object's box
// mesh: s from the face picture's left edge, t from its top edge.
engine::Vec2 screenPointOnFace(engine::Runtime& runtime, const std::string& object,
                               scenes::Face face, float s, float t);

}  // namespace app
