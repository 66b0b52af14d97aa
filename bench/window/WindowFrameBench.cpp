// The whole frame of a busy level in a window: level 80 at 540 x 960 for 600 frames with the
// software rasteriser on two threads (LP_NUM_THREADS=2), as a player without a GPU has it.
// Whole processes: a one-frame run of the same command is taken off, so start-up does not
// count; cpu_ms (every thread of the process, the GL driver's included) and wall_ms are per frame.
// Needs a display (scripts/bench.sh provides a virtual one). DG_BENCH_GAME runs another build.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/GameExe.h"
#include "support/ProcessRun.h"

namespace {

constexpr int kFrames = 600;

std::vector<std::string> Command(const std::string& data, const std::string& shot, int frames) {
  return {dgbench::GameExe(),    "--window", "540x960",      "--level", "80",
          "--data-dir",          data,       "--screenshot", shot,      "--frames",
          std::to_string(frames)};
}

void BM_Level80Window(benchmark::State& state) {
  dgbench::DataFolder data("dg_bench_window");
  const std::string shot = data.str() + "/frame.png";
  const std::vector<std::string> env = {"LP_NUM_THREADS=2"};
  if (!dgbench::RunProcess(Command(data.str(), shot, 1), env).ok) {
    state.SkipWithError("the game did not run (is there a display?)");
    return;
  }
  double cpuMs = 0, wallMs = 0;
  int runs = 0;
  for (auto _ : state) {
    const auto start = dgbench::RunProcess(Command(data.str(), shot, 1), env);
    const auto whole = dgbench::RunProcess(Command(data.str(), shot, kFrames), env);
    if (!start.ok || !whole.ok) {
      state.SkipWithError("a run failed");
      return;
    }
    const double wall = std::max(0.0, whole.wallSeconds - start.wallSeconds) / (kFrames - 1);
    state.SetIterationTime(wall);
    wallMs += wall * 1000;
    cpuMs += std::max(0.0, whole.cpuSeconds - start.cpuSeconds) * 1000 / (kFrames - 1);
    ++runs;
  }
  state.counters["cpu_ms"] = runs ? cpuMs / runs : 0;
  state.counters["wall_ms"] = runs ? wallMs / runs : 0;
}
BENCHMARK(BM_Level80Window)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

}  // namespace

BENCHMARK_MAIN();
