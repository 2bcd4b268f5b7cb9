#pragma once

#include "engine/core/transform.h"
#include "engine/math/quaternion.h"
#include "engine/math/vector.h"

namespace Program::Render {

// The walk control counts its angles as in a left-handed world, where a view looks along its +z:
// a drag up lowers the pitch and looks up, a drag to the right raises the yaw and looks right.
// Our world is right-handed and a view looks along its -z (engine::Camera), which is that world
// mirrored in z. Mirroring z turns the pitch and the yaw the other way, so these give the rig its
// orientation and its axes such that the picture moves as the control means it to.

// The rig's local orientation for the control's Euler angles (x pitch, y yaw, z roll).
inline engine::Quat ViewRotation(engine::Vec3 degrees) {
  return engine::Quat::euler({-degrees.x, -degrees.y, degrees.z});
}

// Where the rig looks, and its right hand as the screen shows it, in world space.
inline engine::Vec3 ViewForward(const engine::Transform& view) { return -view.forward(); }
inline engine::Vec3 ViewRight(const engine::Transform& view) { return view.right(); }

}  // namespace Program::Render
