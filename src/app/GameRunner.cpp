#include "app/GameRunner.h"

#include <csignal>
#include <system_error>
#include <thread>

#include "engine/assets/AssetDb.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "engine/store/StoreFile.h"
#include "framework/launch/Launch.h"
#include "framework/persistence/CrashCallBack.h"

#ifndef DG_SOURCE_ASSETS
#define DG_SOURCE_ASSETS "assets"
#endif

namespace {
volatile std::sig_atomic_t g_stop = 0;
}

void GameRunner::RequestStop() { g_stop = 1; }
bool GameRunner::stopRequested() { return g_stop != 0; }

bool GameRunner::Boot(const Options& options, const std::filesystem::path& executable) {
  auto assets = dg::Paths::ResolveAssetRoot(options.assets, executable, DG_SOURCE_ASSETS);
  dg::AssetDb::SetRoot(assets);
  auto dataDir = dg::Paths::ResolveDataDir(options.dataDir);
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  if (ec) {
    dg::Log::Error("Cannot create the data folder " + dataDir.string() + ": " + ec.message());
    return false;
  }
  dg::Application::SetDataPath(dataDir);
  // A second game on the same folder stops here with the error logged.
  if (dg::StoreFile::Open(dg::Engine::Current(), dataDir) == dg::StoreFile::OpenResult::InUse) return false;
  auto* crash = dg::GameObject::Create("CrashCallBack");
  crash->AddComponent<CrashCallBack>();
  dg::GameObject::DontDestroyOnLoad(crash);

  // The start scene holds one object: the start-up component.
  auto* go = dg::GameObject::Create("Launch");
  go->AddComponent<Launch>();
  return true;
}

int GameRunner::RunHeadless(const Options& options) {
  auto& engine = dg::Engine::Current();
  const bool limited = options.frames.has_value();
  const int limit = options.frames.value_or(0);
  auto next = std::chrono::steady_clock::now();
  for (int frame = 0; (!limited || frame < limit) && !stopRequested(); ++frame) {
    engine.Step(kFixedDelta);
    if (!limited) {
      // An open-ended run keeps real time, so the game can be watched in its logs.
      next += std::chrono::microseconds(static_cast<int64_t>(kFixedDelta * 1e6));
      std::this_thread::sleep_until(next);
    }
  }
  return 0;
}

void GameRunner::Shutdown() { dg::Engine::Current().Quit(); }
