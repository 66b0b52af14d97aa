// The stored values behind the process-wide facts and requests, with their defaults.
#include "engine/core/Application.h"

#ifndef DG_VERSION
// Used only when the build does not define DG_VERSION itself; a build that does must pass a quoted
// string, since it initialises a std::string.
#define DG_VERSION "0.0.0"
#endif

namespace dg::Application {

namespace {
struct State {
  std::string version = DG_VERSION;  // the project version of the build
  // Relative, so it follows the working directory until SetDataPath is called.
  std::filesystem::path dataPath = ".";
  int vSyncCount = 1;
  bool neverSleeps = false;
  int targetFrameRate = 0;
  int screenRefreshRate = 0;
  bool fullscreen = false;
};
// The one State behind every getter and setter here, built on the first call, so static
// initialisers in other files can use it too. version() and dataPath() return references into it,
// so a later Set changes what a held reference shows.
State& S() {
  static State s;
  return s;
}
}  // namespace

const std::string& version() { return S().version; }
void SetVersion(std::string version) { S().version = std::move(version); }
const std::filesystem::path& dataPath() { return S().dataPath; }
void SetDataPath(std::filesystem::path path) { S().dataPath = std::move(path); }
void SetVSyncCount(int count) { S().vSyncCount = count; }
int vSyncCount() { return S().vSyncCount; }
void SetScreenNeverSleeps(bool neverSleeps) { S().neverSleeps = neverSleeps; }
bool screenNeverSleeps() { return S().neverSleeps; }
void SetTargetFrameRate(int framesPerSecond) { S().targetFrameRate = framesPerSecond; }
int targetFrameRate() { return S().targetFrameRate; }
void SetScreenRefreshRate(int hertz) { S().screenRefreshRate = hertz; }
int screenRefreshRate() { return S().screenRefreshRate; }
void SetFullscreen(bool on) { S().fullscreen = on; }
bool fullscreen() { return S().fullscreen; }

}  // namespace dg::Application
