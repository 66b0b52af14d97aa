// Compiling both stages after the shared version line and linking them, logging any failure.
#include "render/GlShader.h"

#include <string>

#include "engine/log/Log.h"
#include "render/ProgramCache.h"

namespace dg::render {

namespace {
#ifdef __EMSCRIPTEN__
// WebGL 2 compiles GLSL ES 3.00, whose fragment stage has no default float precision.
constexpr const char* kHeader = "#version 300 es\nprecision mediump float;\n";
#else
constexpr const char* kHeader = "#version 330 core\n";
#endif

// Borrowed, not owned: Backend sets it back to null before it destroys the cache, so no later
// Build reaches a dead pointer.
ProgramCache* g_cache = nullptr;

GLuint Compile(GLenum kind, const char* name, const char* body) {
  GLuint s = glCreateShader(kind);
  // GL joins the two strings in order, which puts the version line first as GLSL demands; a body
  // must not carry its own.
  const char* parts[] = {kHeader, body};
  glShaderSource(s, 2, parts, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetShaderInfoLog(s, sizeof log, nullptr, log);
    Log::Error(std::string("Shader ") + name + (kind == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
               " does not compile: " + log);
    glDeleteShader(s);
    return 0;
  }
  return s;
}
}  // namespace

GlShader::~GlShader() {
  if (program_) glDeleteProgram(program_);
}

void GlShader::UseCache(ProgramCache* cache) { g_cache = cache; }

bool GlShader::Build(const char* name, const char* vertexBody, const char* fragmentBody) {
  // Stays empty when no cache is in use, which later skips both the retrievable hint and the save.
  std::string key;
  if (g_cache && g_cache->enabled()) {
    key = g_cache->Key(kHeader, vertexBody, fragmentBody);
    program_ = g_cache->Load(key);
    // A zero from the cache is no error: the program is then compiled from source.
    if (program_) return true;
  }
  GLuint vs = Compile(GL_VERTEX_SHADER, name, vertexBody);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, name, fragmentBody);
  // Checked only after both stages have compiled, so one run logs the errors of both.
  if (!vs || !fs) {
    if (vs) glDeleteShader(vs);
    if (fs) glDeleteShader(fs);
    return false;
  }
  program_ = glCreateProgram();
  glAttachShader(program_, vs);
  glAttachShader(program_, fs);
#ifndef __EMSCRIPTEN__
  // Takes effect at the next link, so it has to come before glLinkProgram.
  if (!key.empty()) glProgramParameteri(program_, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
#endif
  glLinkProgram(program_);
  // Still attached, the shaders are only marked here and go when the program is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(program_, GL_LINK_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    glGetProgramInfoLog(program_, sizeof log, nullptr, log);
    Log::Error(std::string("Shader ") + name + " does not link: " + log);
    glDeleteProgram(program_);
    // Keeps the destructor from deleting the same program again.
    program_ = 0;
    return false;
  }
  if (!key.empty()) g_cache->Save(key, program_);
  return true;
}

}  // namespace dg::render
