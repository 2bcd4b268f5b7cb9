/*
 * Prints vectors and colours as bracketed, comma-separated components; the operators sit in their
 * types' namespace so that argument-dependent lookup finds them.
 */
#pragma once

#include <ostream>

#include "engine/graphics/color.h"
#include "engine/math/vector.h"

// Readable failure messages for the engine's small value types.
namespace engine {
inline std::ostream& operator<<(std::ostream& o, Vec2Int v) {
  return o << "(" << v.x << ", " << v.y << ")";
}
inline std::ostream& operator<<(std::ostream& o, Vec2 v) {
  return o << "(" << v.x << ", " << v.y << ")";
}
inline std::ostream& operator<<(std::ostream& o, Vec3 v) {
  return o << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}
// The unary plus promotes a byte-sized channel to int, so it prints as a number, not a character.
inline std::ostream& operator<<(std::ostream& o, Color32 c) {
  return o << "(" << +c.r << ", " << +c.g << ", " << +c.b << ", " << +c.a << ")";
}
}  // namespace engine
