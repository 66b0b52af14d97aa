#include "app/GameRunner.h"

#include <csignal>
#include <system_error>
#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/assets/AssetDb.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "engine/store/StoreFile.h"
#include "framework/launch/Launch.h"
#include "framework/persistence/CrashCallBack.h"

#ifdef DG_HAVE_RENDER
#include "render/Backend.h"
#endif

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

bool GameRunner::CheckDisplay() {
#ifdef DG_HAVE_RENDER
  auto problem = dg::render::Backend::DisplayProblem();
  if (!problem) return true;
  dg::Log::Error("Cannot open a window: " + *problem +
                 ". Run `dragonguard --headless` to play without a window, or give it a virtual display: "
                 "`xvfb-run -s \"-screen 0 1080x1920x24\" dragonguard`.");
#else
  dg::Log::Error("This build has no window backend. Run `dragonguard --headless`.");
#endif
  return false;
}

int GameRunner::RunWindowed(const Options& options) {
#ifdef DG_HAVE_RENDER
  dg::render::Backend backend;
  dg::render::WindowConfig config;
  config.width = options.windowWidth;
  config.height = options.windowHeight;
  const bool screenshot = options.screenshot.has_value();
  // A screenshot run is a measurement, not a show: it does not wait for the display.
  config.vsync = !screenshot && dg::Application::vSyncCount() > 0;
  if (!backend.Open(config)) return 1;
  auto& engine = dg::Engine::Current();
  const bool limited = options.frames.has_value() || screenshot;
  const int limit = options.frames.value_or(kDefaultScreenshotFrames);
  auto last = std::chrono::steady_clock::now();
  for (int frame = 0; (!limited || frame < limit) && !stopRequested(); ++frame) {
    if (!backend.PumpEvents(engine)) break;
    auto now = std::chrono::steady_clock::now();
    float dt = std::chrono::duration<float>(now - last).count();
    last = now;
    // A stall (a dragged window, a breakpoint) must not make objects jump.
    engine.Step(screenshot ? kFixedDelta : std::min(dt, kMaxDelta));
    backend.DrawFrame(engine);
    if (screenshot && frame + 1 == limit) {
      if (!backend.SaveScreenshot(*options.screenshot)) return 1;
    }
    backend.Present();
    if (!screenshot) {
      // Where vsync is not honoured (virtual displays, some drivers) the loop keeps to at most
      // 120 frames a second instead of spinning; a working vsync is never slowed by this.
      auto frameEnd = now + std::chrono::microseconds(static_cast<int64_t>(kMinFrameTime * 1e6));
      if (std::chrono::steady_clock::now() < frameEnd) std::this_thread::sleep_until(frameEnd);
    }
  }
  if (screenshot && limit == 0) {
    dg::Log::Error("--screenshot needs at least one frame");
    return 1;
  }
  return 0;
#else
  (void)options;
  CheckDisplay();
  return kExitNoDisplay;
#endif
}

void GameRunner::Shutdown() {
  dg::Engine::Current().Quit();
  // Tear down while the rest of the process is still intact, rather than at static exit.
  dg::Engine::Shutdown();
}
