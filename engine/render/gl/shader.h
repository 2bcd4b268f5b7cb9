#pragma once

#include <string_view>

#include "engine/render/gl/gl.h"

namespace engine::gl {

// Compiles and links a program from GLSL ES 3.00 sources (which WebGL 2 runs as well). A shader
// that does not build is a fault of the program, so this throws std::runtime_error with the
// compiler's log.
ProgramName buildProgram(std::string_view vertexSource, std::string_view fragmentSource);

// A uniform's location; throws when the program has no such uniform, so a misspelt name shows at
// start-up instead of as a silently missing value.
GLint uniformLocation(const ProgramName& program, const char* name);

}  // namespace engine::gl
