// Program binaries on disk: a small header (mark, binary format, checksum) before the driver's
// bytes, written beside and renamed into place so that a reader never sees half a file.
#include "render/ProgramCache.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/log/Log.h"

namespace dg::render {

namespace {
// Keeps linked GL programs as files, so that a program built in an earlier run can be handed back
// to the driver without compiling. The constructor decides once whether caching is on and records
// the driver's identity. Key hashes that identity with the shader text into a file name, Load
// answers 0 when nothing usable is found, and Save writes what Load will later read. Load and Save
// share one header layout, so a change to one must be made in both.
uint64_t Fnv1a(const void* data, size_t size, uint64_t hash = 1469598103934665603ull) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) hash = (hash ^ p[i]) * 1099511628211ull;
  return hash;
}

uint64_t Fnv1a(const std::string& text, uint64_t hash = 1469598103934665603ull) {
  // The terminating zero keeps "ab" + "c" apart from "a" + "bc".
  return Fnv1a(text.c_str(), text.size() + 1, hash);
}

#ifndef __EMSCRIPTEN__
// The browser keeps no program binaries: the file format and the driver's name are not needed there.
constexpr char kMark[4] = {'D', 'G', 'P', 'B'};
// Both Load and Save count on these offsets: the mark at 0, the format at 4, the checksum at 8 and
// the payload from 16.
constexpr size_t kHeaderBytes = 16;  // mark, format (4 bytes), checksum (8 bytes)

// glGetString can answer null, which a std::string must not be built from.
std::string GlText(GLenum name) {
  const auto* text = reinterpret_cast<const char*>(glGetString(name));
  return text ? text : "";
}
#endif
}  // namespace

ProgramCache::ProgramCache(std::filesystem::path folder) : folder_(std::move(folder)) {
#ifndef __EMSCRIPTEN__
  if (folder_.empty()) return;
  // 41 stands for GL 4.1, where program binaries joined the core; older contexts need the
  // extension.
  if (epoxy_gl_version() < 41 && !epoxy_has_gl_extension("GL_ARB_get_program_binary")) return;
  GLint formats = 0;
  glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
  // A driver may offer the calls and still report no formats, and then there is nothing to save.
  if (formats <= 0) return;
  driver_ = GlText(GL_VENDOR) + "\n" + GlText(GL_RENDERER) + "\n" + GlText(GL_VERSION) + "\n" +
            GlText(GL_SHADING_LANGUAGE_VERSION);
  enabled_ = true;
#endif
}

std::filesystem::path ProgramCache::DefaultFolder() {
  const char* xdg = std::getenv("XDG_CACHE_HOME");
  if (xdg && *xdg) return std::filesystem::path(xdg) / "dragonguard" / "shaders";
  const char* home = std::getenv("HOME");
  if (home && *home) return std::filesystem::path(home) / ".cache" / "dragonguard" / "shaders";
  return {};
}

// The hash runs on from the driver's text through the three parts, so their order counts and none
// of them may be null.
std::string ProgramCache::Key(const char* header, const char* vertexBody, const char* fragmentBody) const {
  uint64_t hash = Fnv1a(driver_);
  for (const char* part : {header, vertexBody, fragmentBody}) hash = Fnv1a(std::string(part), hash);
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

GLuint ProgramCache::Load(const std::string& key) {
  if (!enabled_) return 0;
#ifdef __EMSCRIPTEN__
  (void)key;
  return 0;
#else
  const auto file = File(key);
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return 0;  // not cached yet
  const std::streamoff size = in.tellg();
  // tellg gives -1 on failure; it is clamped to 0 so that the cast does not ask for an enormous
  // buffer.
  std::vector<char> bytes(static_cast<size_t>(std::max<std::streamoff>(size, 0)));
  in.seekg(0);
  const bool read = size >= 0 && in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  in.close();
  auto drop = [&](const std::string& why) {
    Log::Message("Shader cache file " + file.string() + " " + why + "; the shader is compiled again");
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return 0u;
  };
  uint32_t format = 0;
  uint64_t checksum = 0;
  // The size is tested before the mark, so that memcmp has its four bytes; a file of just the
  // header counts as damaged too.
  if (!read || bytes.size() <= kHeaderBytes || std::memcmp(bytes.data(), kMark, sizeof kMark) != 0)
    return drop("is damaged");
  std::memcpy(&format, bytes.data() + 4, sizeof format);
  std::memcpy(&checksum, bytes.data() + 8, sizeof checksum);
  const char* payload = bytes.data() + kHeaderBytes;
  const size_t payloadSize = bytes.size() - kHeaderBytes;
  if (Fnv1a(payload, payloadSize) != checksum) return drop("is damaged");
  GLuint program = glCreateProgram();
  // The driver may refuse bytes it made itself before, and reports that through the link status.
  glProgramBinary(program, format, payload, static_cast<GLsizei>(payloadSize));
  GLint ok = 0;
  glGetProgramiv(program, GL_LINK_STATUS, &ok);
  if (!ok) {
    glDeleteProgram(program);
    return drop("is refused by the driver");
  }
  ++loaded_;
  return program;
#endif
}

void ProgramCache::Save(const std::string& key, GLuint program) {
  if (!enabled_) return;
#ifndef __EMSCRIPTEN__
  GLint length = 0;
  glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
  if (length <= 0) return;
  std::vector<char> bytes(kHeaderBytes + static_cast<size_t>(length));
  GLenum format = 0;
  GLsizei written = 0;
  glGetProgramBinary(program, length, &written, &format, bytes.data() + kHeaderBytes);
  if (written <= 0) return;
  // The driver may write fewer bytes than it announced; the rest must not reach the file, as Load
  // takes the checksum over all that follows the header.
  bytes.resize(kHeaderBytes + static_cast<size_t>(written));
  const uint32_t format32 = format;
  const uint64_t checksum = Fnv1a(bytes.data() + kHeaderBytes, static_cast<size_t>(written));
  std::memcpy(bytes.data(), kMark, sizeof kMark);
  std::memcpy(bytes.data() + 4, &format32, sizeof format32);
  std::memcpy(bytes.data() + 8, &checksum, sizeof checksum);
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  const auto file = File(key);
  // Each process writes its own partial file: two games starting at once do not mix their bytes.
  auto partial = file;
  partial += "." + std::to_string(getpid()) + ".part";
  bool complete = false;
  {
    // The stream closes at the end of this block, before the file is renamed.
    std::ofstream out(partial, std::ios::binary | std::ios::trunc);
    complete = out && out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) && out.flush();
  }
  if (complete) std::filesystem::rename(partial, file, ec);
  if (!complete || ec) {
    std::filesystem::remove(partial, ec);
    return;
  }
  ++saved_;
#else
  (void)key;
  (void)program;
#endif
}

}  // namespace dg::render
