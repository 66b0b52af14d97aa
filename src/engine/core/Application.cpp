#include "engine/core/Application.h"

namespace dg::Application {

namespace {
struct State {
  std::string version = "0.3.2";
  std::filesystem::path dataPath = ".";
  int vSyncCount = 1;
  bool neverSleeps = false;
};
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

}  // namespace dg::Application
