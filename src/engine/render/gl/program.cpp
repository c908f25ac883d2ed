/*
 * Builds shader programs from their source files and sets their uniforms. Use goes through
 * Prepare, which builds only when the handle reads as empty, so a program is compiled on first use
 * and again after its context has gone. Build compiles one source twice, once for each stage, and
 * the Set overloads find their uniforms through a cache that lasts as long as the build.
 */
#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

#include "engine/io/assets.h"
#include "engine/render/gl/gl.h"

namespace vellora::gl {
namespace {

// Pastes included files in place, however deeply nested. An include counts only at the very start
// of its line, and a file included twice appears twice, so files must not include each other in a
// circle.
std::string ReadWithIncludes(const std::string& file) {
  constexpr std::string_view kInclude = "#include \"";
  std::istringstream lines(Assets::Read("shaders/" + file));
  std::string source;
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with(kInclude)) {
      source += ReadWithIncludes(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()));
    } else {
      source += line + '\n';
    }
  }
  return source;
}

// The version has to be the first line of a shader, so this goes before the source. Defines of "A
// B" with " VERTEX" added give three #define lines: A, B and VERTEX.
std::string Preamble(const std::string& defines) {
  std::string preamble = "#version 300 es\nprecision highp float;\n";
  std::istringstream names(defines);
  for (std::string name; names >> name;) preamble += "#define " + name + '\n';
  return preamble;
}

template <typename Read>
std::string InfoLog(Read read, GLuint id) {
  // A longer log is cut to fit; the length reported leaves out the closing null.
  std::string log(1024, '\0');
  GLsizei length = 0;
  read(id, static_cast<GLsizei>(log.size()), &length, log.data());
  log.resize(length);
  return log;
}

// Adds what the compiler had to say to `log`. The shader goes once it is detached again.
GLuint Attach(GLuint program, GLenum stage, const std::string& source, std::string& log) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  log += InfoLog(glGetShaderInfoLog, shader);
  glDeleteShader(shader);
  return shader;
}

}  // namespace

Program::Program(std::string name, std::string defines) : _name(std::move(name)), _defines(std::move(defines)) {}

void Program::Use() {
  Prepare();
  glUseProgram(_handle.Id());
}

void Program::Prepare() {
  if (!_handle) Build();
}

// Works on a local handle until linking has succeeded, so a failure throws with _handle unchanged
// and the new program deleted. A stage that does not compile shows up as a failed link, and the
// message carries both stages' logs.
void Program::Build() {
  const std::string source = ReadWithIncludes(_name + ".glsl");
  Handle program(Kind::Program);
  std::string log;
  const GLuint shaders[] = {
      Attach(program.Id(), GL_VERTEX_SHADER, Preamble(_defines + " VERTEX") + source, log),
      Attach(program.Id(), GL_FRAGMENT_SHADER, Preamble(_defines + " FRAGMENT") + source, log),
  };
  glLinkProgram(program.Id());
  // A linked program needs its shaders no more, and the driver keeps what they compiled to while they are attached.
  for (const GLuint shader : shaders) glDetachShader(program.Id(), shader);

  GLint linked = GL_FALSE;
  glGetProgramiv(program.Id(), GL_LINK_STATUS, &linked);
  if (!linked) {
    throw std::runtime_error(
        fmt::format("shaders/{}.glsl: {}{}", _name, log, InfoLog(glGetProgramInfoLog, program.Id())));
  }
  _handle = std::move(program);
  // Locations belong to one linked program and may differ in the next.
  _locations.clear();
}

GLint Program::Location(std::string_view uniform) {
  auto found = _locations.find(uniform);
  if (found == _locations.end()) {
    // The driver wants a null-terminated name, which a string_view does not promise. A missing
    // uniform's -1 is cached as well, and setting at -1 does nothing.
    const std::string name(uniform);
    found = _locations.emplace(name, glGetUniformLocation(_handle.Id(), name.c_str())).first;
  }
  return found->second;
}

void Program::Set(std::string_view uniform, int value) { glUniform1i(Location(uniform), value); }
void Program::Set(std::string_view uniform, float value) { glUniform1f(Location(uniform), value); }
void Program::Set(std::string_view uniform, const Vec2& value) { glUniform2fv(Location(uniform), 1, &value.x); }
void Program::Set(std::string_view uniform, const Vec3& value) { glUniform3fv(Location(uniform), 1, &value.x); }
void Program::Set(std::string_view uniform, const Vec4& value) { glUniform4fv(Location(uniform), 1, &value.x); }

void Program::Set(std::string_view uniform, const Mat4& value) {
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, &value[0].x);
}

void Program::Set(std::string_view uniform, std::span<const Vec4> values) {
  // An empty span has no first element to point at.
  if (!values.empty()) glUniform4fv(Location(uniform), static_cast<GLsizei>(values.size()), &values[0].x);
}

}  // namespace vellora::gl
