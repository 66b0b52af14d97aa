// Compiles and links one GLSL program. Sources are written once for both OpenGL 3.3 core and
// OpenGL ES 3.0: only the version line differs.
#pragma once

#include <epoxy/gl.h>

#include <string>

namespace dg::render {

class ProgramCache;

class GlShader {
 public:
  // Programs built while a cache is set are taken from it when they can be and kept in it
  // otherwise; null (the default) compiles every time.
  static void UseCache(ProgramCache* cache);

  GlShader() = default;
  ~GlShader();
  GlShader(const GlShader&) = delete;
  GlShader& operator=(const GlShader&) = delete;

  // False with a logged error (naming `name` and the driver's message) on failure.
  bool Build(const char* name, const char* vertexBody, const char* fragmentBody);
  GLuint id() const { return program_; }
  // Asking the driver by name costs a lookup: callers keep what this returns from Init on.
  GLint Uniform(const char* name) const { return glGetUniformLocation(program_, name); }
  void Use() const { glUseProgram(program_); }

 private:
  GLuint program_ = 0;
};

}  // namespace dg::render
