// The autoplay bot playing whole levels headless on fixed 1/60 s frames: game seconds per wall
// second on a small map (level 0, map 0) and on the largest (level 80, map 69), and the
// resident memory after the first, the 100th and the 200th of consecutive levels.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameRunner.h"
#include "app/Options.h"
#include "app/autoplay/LevelFlow.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "framework/core/Singleton.h"

namespace {

struct RunResult {
  double gameSeconds = 0, wallSeconds = 0;
  int won = 0, levels = 0;
  double rssFirstMb = 0, rssLastMb = 0;
  std::vector<double> rssByLevel;  // after each level's line
};

double ResidentMb() {
  long pages = 0, resident = 0;
  if (FILE* f = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

// Boots the game on a fresh data folder and lets the bot play levels `from` to `to`.
RunResult Play(int from, int to) {
  namespace fs = std::filesystem;
  const fs::path dir = fs::temp_directory_path() / ("dg_bench_autoplay_" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  dg::Engine::Shutdown();
  SingletonRegistry::ResetAll();
  dg::Engine::Reset();
  Options options;
  options.headless = true;
  options.dataDir = dir;
  options.assets = DG_SOURCE_ASSETS;
  options.play.autoplay = true;
  options.play.levelsGiven = true;
  options.play.levelFrom = from;
  options.play.levelTo = to;
  RunResult r;
  GameRunner runner;
  if (!runner.Boot(options, fs::path(DG_SOURCE_ASSETS) / "bench")) return r;
  LevelFlow* flow = LevelFlow::Install(options.play, std::nullopt);
  auto& engine = dg::Engine::Current();
  size_t seen = 0;
  const auto start = std::chrono::steady_clock::now();
  while (!flow->finished()) {
    engine.Step(GameRunner::kFixedDelta);
    if (flow->lines().size() != seen) {
      seen = flow->lines().size();
      r.rssByLevel.push_back(ResidentMb());
      if (seen == 1) r.rssFirstMb = r.rssByLevel.back();
      r.rssLastMb = r.rssByLevel.back();
    }
  }
  r.wallSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  r.gameSeconds = flow->gameSeconds();
  r.won = flow->levelsWon();
  r.levels = static_cast<int>(flow->lines().size());
  runner.Shutdown();
  fs::remove_all(dir);
  return r;
}

void Level(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  RunResult last;
  double game = 0, wall = 0;
  for (auto _ : state) {
    last = Play(level, level);
    game += last.gameSeconds;
    wall += last.wallSeconds;
  }
  state.counters["realtime_factor"] = wall > 0 ? game / wall : 0;
  state.counters["game_s"] = last.gameSeconds;
  state.counters["won"] = last.won;
}

// Levels 0 to 99, then 100 to 199 (the same maps again): the pools grow with the largest level
// met, so the memory after level 99 and after level 199 must be the same.
void HundredLevels(benchmark::State& state) {
  RunResult r;
  for (auto _ : state) r = Play(0, 199);
  state.counters["realtime_factor"] = r.wallSeconds > 0 ? r.gameSeconds / r.wallSeconds : 0;
  state.counters["won"] = r.won;
  state.counters["rss_first_MB"] = r.rssFirstMb;
  if (r.rssByLevel.size() >= 100) state.counters["rss_level99_MB"] = r.rssByLevel[99];
  state.counters["rss_last_MB"] = r.rssLastMb;
}

}  // namespace

BENCHMARK(Level)->Arg(0)->Arg(80)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(HundredLevels)->Unit(benchmark::kSecond)->Iterations(1);

int main(int argc, char** argv) {
  dg::Log::SetStderrMuted(true);
  LevelFlow::printLines = false;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
