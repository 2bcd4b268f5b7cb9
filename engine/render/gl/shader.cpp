/*
 * Turns two source strings into one linked program. Each stage is compiled on its own, then both
 * are attached to a fresh program and linked, and a failure at either step is thrown with GL's own
 * log in the message. These functions need a current GL context, since each of them calls GL at
 * once.
 */
#include "engine/render/gl/shader.h"

#include <stdexcept>
#include <string>

namespace engine::gl {

namespace {

struct ShaderKind {
  static void destroy(GLuint id) { glDeleteShader(id); }
};
using ShaderName = Name<ShaderKind>;

std::string infoLog(GLuint object, bool isProgram) {
  GLint length = 0;
  isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length)
            : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
  std::string log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
  isProgram ? glGetProgramInfoLog(object, length, nullptr, log.data())
            : glGetShaderInfoLog(object, length, nullptr, log.data());
  // GL counts the closing null in the length it reports, so a log of 5 characters gives 6 and
  // would keep a null at its end. With no log at all the buffer is one null, and this cut leaves
  // an empty string.
  log.resize(log.find('\0') == std::string::npos ? log.size() : log.find('\0'));
  return log;
}

ShaderName compile(GLenum type, std::string_view source) {
  ShaderName shader(glCreateShader(type));
  const char* text = source.data();
  auto length = static_cast<GLint>(source.size());
  // The length goes along because a string_view need not end in a null.
  glShaderSource(shader.get(), 1, &text, &length);
  glCompileShader(shader.get());
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader.get(), GL_COMPILE_STATUS, &compiled);
  if (compiled != GL_TRUE) {
    throw std::runtime_error(std::string(type == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                             " shader does not compile: " + infoLog(shader.get(), false));
  }
  return shader;
}

}  // namespace

ProgramName buildProgram(std::string_view vertexSource, std::string_view fragmentSource) {
  ShaderName vertex = compile(GL_VERTEX_SHADER, vertexSource);
  ShaderName fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
  ProgramName program = ProgramName::create();
  // Deleting a shader that is attached only marks it for deletion, so GL keeps both until the
  // program lets go of them.
  glAttachShader(program.get(), vertex.get());
  glAttachShader(program.get(), fragment.get());
  glLinkProgram(program.get());
  GLint linked = GL_FALSE;
  glGetProgramiv(program.get(), GL_LINK_STATUS, &linked);
  if (linked != GL_TRUE) {
    throw std::runtime_error("shader program does not link: " + infoLog(program.get(), true));
  }
  return program;
}

GLint uniformLocation(const ProgramName& program, const char* name) {
  GLint location = glGetUniformLocation(program.get(), name);
  // GL also gives -1 for a uniform that is declared but has no effect on the output, so an unused
  // one throws here too.
  if (location < 0) throw std::runtime_error(std::string("shader has no uniform ") + name);
  return location;
}

}  // namespace engine::gl
