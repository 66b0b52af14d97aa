// Start-up to the first presented frame, whole processes: the game opening its 540 x 960
// window on the main screen for one frame against a bare SDL window that presents one frame.
// Each iteration runs both, in turns, so that load on a shared machine falls on both alike;
// time_ratio and memory_ratio are the game's wall time and peak memory over the bare window's.
// Needs a display (scripts/bench.sh provides a virtual one). DG_BENCH_GAME runs another build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/GameExe.h"
#include "support/ProcessRun.h"

namespace {

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) * 0.5;
}

void BM_FirstFrame(benchmark::State& state) {
  dgbench::DataFolder data("dg_bench_startup");
  const std::vector<std::string> game = {dgbench::GameExe(), "--window", "540x960", "--frames", "1",
                                         "--data-dir",       data.str()};
  const std::vector<std::string> bare = {DG_BARE_WINDOW_EXE};
  // Sound opens after the first frame; a dummy device keeps that from the process's end.
  const std::vector<std::string> env = {"SDL_AUDIODRIVER=dummy"};
  // The first run writes the data folder and warms the file cache for both.
  if (!dgbench::RunProcess(game, env).ok || !dgbench::RunProcess(bare, env).ok) {
    state.SkipWithError("the game or the bare window did not run (is there a display?)");
    return;
  }
  std::vector<double> gameS, bareS, gameMb, bareMb;
  bool gameFirst = true;
  for (auto _ : state) {
    dgbench::ProcessCost g, b;
    if (gameFirst) {
      g = dgbench::RunProcess(game, env);
      b = dgbench::RunProcess(bare, env);
    } else {
      b = dgbench::RunProcess(bare, env);
      g = dgbench::RunProcess(game, env);
    }
    gameFirst = !gameFirst;
    if (!g.ok || !b.ok) {
      state.SkipWithError("a run failed");
      return;
    }
    state.SetIterationTime(g.wallSeconds);
    gameS.push_back(g.wallSeconds);
    bareS.push_back(b.wallSeconds);
    gameMb.push_back(g.peakMb);
    bareMb.push_back(b.peakMb);
  }
  state.counters["game_s"] = Median(gameS);
  state.counters["bare_s"] = Median(bareS);
  state.counters["time_ratio"] = Median(gameS) / std::max(1e-9, Median(bareS));
  state.counters["game_peak_mb"] = Median(gameMb);
  state.counters["bare_peak_mb"] = Median(bareMb);
  state.counters["memory_ratio"] = Median(gameMb) / std::max(1e-9, Median(bareMb));
}
BENCHMARK(BM_FirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(10);

}  // namespace

BENCHMARK_MAIN();
