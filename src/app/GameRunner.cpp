// Boot order, frame timing and the main loop: fixed or clamped deltas, frame caps, screenshots.
#include "app/GameRunner.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <system_error>
#include <thread>

#include "app/LevelBattleEntry.h"
#include "engine/assets/AssetDb.h"
#include "engine/backend/Backend.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/StoreFile.h"
#include "engine/io/Paths.h"
#include "engine/log/Log.h"
#include "framework/persistence/CrashCallBack.h"
#include "framework/persistence/LocalSave.h"
#include "game/InstallCheck.h"
#include "game/Launch.h"
#include "progression/level/LevelInfo.h"
#include "ui/ScreenPreview.h"

#ifndef DG_SOURCE_ASSETS
#define DG_SOURCE_ASSETS "assets"
#endif
#ifndef DG_GENERATED_ASSETS
#define DG_GENERATED_ASSETS ""
#endif

namespace {
volatile std::sig_atomic_t g_stop = 0;

// Sleeps until `until` or a stop request, whichever comes first. The sleep goes in short
// slices: a signal that lands just before a long sleep would otherwise wait for all of it.
template <class Clock>
void SleepUntilOrStop(typename Clock::time_point until) {
  constexpr auto kSlice = std::chrono::milliseconds(20);
  while (!GameRunner::stopRequested()) {
    const auto now = Clock::now();
    if (now >= until) return;
    std::this_thread::sleep_for(std::min<typename Clock::duration>(until - now, kSlice));
  }
}
}  // namespace

void GameRunner::RequestStop() { g_stop = 1; }
bool GameRunner::stopRequested() { return g_stop != 0; }
void GameRunner::ClearStop() { g_stop = 0; }

bool GameRunner::Boot(const Options& options, const std::filesystem::path& executable) {
  auto assets = dg::Paths::ResolveAssetRoot(options.assets, executable, DG_SOURCE_ASSETS);
  dg::AssetDb::SetRoot(assets);
  // Sprites rasterised by the build, unless the asset folder carries its own Atlas (an
  // installed game never reads the build folder).
  std::error_code atlasEc;
  if (!std::filesystem::is_directory(assets / "Atlas", atlasEc)) dg::AssetDb::SetGeneratedRoot(DG_GENERATED_ASSETS);
  // Refused before the store is touched: a game without its windows or scenes cannot be played.
  if (auto refusal = InstallCheck::Refusal()) {
    dg::Log::Error("Cannot start: " + *refusal);
    return false;
  }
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
  Launch::openOnStart = options.open;

  if (options.level) LocalSave::SetInt(LevelInfo().CUR_LEVEL_KEY, *options.level);
  // The start scene holds one object: the start-up component.
  auto* go = dg::GameObject::Create("Launch");
  go->AddComponent<Launch>();
  if (!options.show.empty()) go->AddComponent<ScreenPreview>()->what = options.show;
  // --level enters that battle at once; the taps of --autoplay are the bot's (app/autoplay).
  if (options.level) dg::GameObject::Create("LevelBattleEntry")->AddComponent<LevelBattleEntry>()->startInBattle = true;
  return true;
}

float GameRunner::FrameDelta(float backendFrameTime, bool fixed) {
  if (fixed) return kFixedDelta;
  return std::clamp(backendFrameTime, 0.0f, kMaxDelta);
}

std::optional<double> GameRunner::FramePeriod(const Options& options, bool headless, int targetFrameRate) {
  if (options.screenshot) return std::nullopt;
  // --speed K runs K times real time (0: as fast as it can; the bot's and replays' default).
  if (headless) {
    if (options.frames || options.play.speed <= 0) return std::nullopt;
    return kFixedDelta / options.play.speed;
  }
  return 1.0 / (targetFrameRate > 0 ? targetFrameRate : kDefaultFrameCap);
}

int GameRunner::Run(dg::Backend& backend, const Options& options, const std::function<void()>& afterFirstFrame) {
  int code = 0;
  if (!Start(backend, options, afterFirstFrame, code)) return code;
  while (Frame()) {
  }
  return loop_.code;
}

bool GameRunner::Start(dg::Backend& backend, const Options& options, const std::function<void()>& afterFirstFrame,
                       int& code) {
  const bool screenshot = options.screenshot.has_value();
  code = 1;
  if (screenshot && options.frames.value_or(kDefaultScreenshotFrames) == 0) {
    dg::Log::Error("--screenshot needs at least one frame");
    return false;
  }
  dg::WindowConfig config;
  config.width = options.windowWidth;
  config.height = options.windowHeight;
  // A screenshot run is a measurement, not a show: it does not wait for the display.
  config.vsync = !screenshot && dg::Application::vSyncCount() > 0;
  if (!backend.Open(config)) return false;
  code = 0;
  const bool paced = loop_.paced;
  loop_ = Loop{};
  loop_.paced = paced;
  loop_.backend = &backend;
  loop_.options = &options;
  loop_.afterFirstFrame = afterFirstFrame;
  loop_.limited = options.frames.has_value() || screenshot;
  loop_.limit = options.frames.value_or(kDefaultScreenshotFrames);
  // Screenshots, the bot and recordings step fixed frames so that they can be reproduced; in a
  // window --speed K steps K of them per drawn frame.
  loop_.fixed = screenshot || options.play.autoplay || options.play.record.has_value();
  loop_.steps = backend.headless() ? 1 : std::max(1, static_cast<int>(options.play.speed));
  loop_.next = std::chrono::steady_clock::now();
  return true;
}

bool GameRunner::Over() const { return (loop_.limited && loop_.frame >= loop_.limit) || stopRequested(); }

bool GameRunner::Frame() {
  Loop& l = loop_;
  if (Over()) return false;
  auto& engine = dg::Engine::Current();
  dg::Backend& backend = *l.backend;
  const Options& options = *l.options;
  float frameTime = backend.BeginFrame();
  if (!backend.PumpEvents(engine)) return false;
  for (int s = 0; s < l.steps; ++s) engine.Step(FrameDelta(frameTime, l.fixed));
  backend.EndFrame(engine);
  if (options.screenshot && l.frame + 1 == l.limit && !backend.SaveScreenshot(*options.screenshot)) {
    l.code = 1;
    return false;
  }
  backend.Present();
  ++l.frame;
  // A run that ends with its first frame (a start-up measurement, a quick check) would only
  // open what it is about to close.
  if (l.frame == 1 && l.afterFirstFrame && !Over()) l.afterFirstFrame();
  // The target frame rate is read every frame: the game sets it once its windows are up. A
  // browser paces frames itself.
  if (auto period = FramePeriod(options, backend.headless(), dg::Application::targetFrameRate()); period && l.paced) {
    using Clock = std::chrono::steady_clock;
    // The schedule does not try to catch up after a stall, it starts again from now.
    l.next = std::max(l.next + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(*period)),
                      Clock::now());
    SleepUntilOrStop<Clock>(l.next);
  }
  return true;
}

int GameRunner::Shutdown() {
  auto& engine = dg::Engine::Current();
  engine.Quit();
  const auto saved = dg::StoreFile::Close(engine);
  // Tear down while the rest of the process is still intact, rather than at static exit.
  dg::Engine::Shutdown();
  switch (saved) {
    case dg::StoreFile::CloseResult::Written: return 0;
    case dg::StoreFile::CloseResult::Recovered: return kExitNotSaved;
    case dg::StoreFile::CloseResult::Lost: return 1;
  }
  return 1;
}
