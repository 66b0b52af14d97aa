// A fresh engine and data folder per test, removed afterwards, and fixed-delta frame steps.
#include "support/EngineTest.h"

#include "engine/EngineComponents.h"
#include "engine/assets/AssetDb.h"
#include "engine/core/Application.h"

#include <unistd.h>

#include <string>

namespace dgtest {

// Brings the process-wide engine to a known state around each test and gives the test a data
// folder. The constructor sets the data path before the reset, and the destructor resets before it
// restores the path and deletes the folder. The engine is therefore reset both times while the
// test's own folder is in force.
void ResetEngine() {
  dg::Engine::Shutdown();
  dg::AssetDb::SetRoot(DG_SOURCE_ASSETS);
  dg::RegisterEngineComponents();
  dg::Engine::Reset();
}

namespace {
std::filesystem::path FreshDataDir() {
  static int count = 0;
  auto dir = std::filesystem::temp_directory_path() /
             ("dgtest-data-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}
}  // namespace

EngineTest::EngineTest() : dataDir_(FreshDataDir()), previousDataPath_(dg::Application::dataPath()) {
  dg::Application::SetDataPath(dataDir_);
  ResetEngine();
}

EngineTest::~EngineTest() {
  ResetEngine();
  dg::Application::SetDataPath(previousDataPath_);
  // The error_code overload keeps a failed deletion from throwing out of the destructor.
  std::error_code ec;
  std::filesystem::remove_all(dataDir_, ec);
}

void EngineTest::Step(int n, float dt) {
  for (int i = 0; i < n; ++i) engine().Step(dt);
}

}  // namespace dgtest
