// GenerateLevelData for each of the 70 maps from an empty store: map parse, the level model's
// build with freshly drawn colours, and the level data written to the cache.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/assets/AssetDb.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "levelmodel/LevelMgr.h"
#include "progression/level/LevelMgr.h"

namespace {

// The first level index that plays each map.
std::vector<int> FirstIndexOfMaps() {
  // -1 marks a map not met yet. The scan ends once every map has an index, or after 100,000 level
  // indices.
  std::vector<int> index(LevelMgr::kMapCount, -1);
  LevelMgr& mgr = LevelMgr::Instance();
  int found = 0;
  for (int i = 0; found < LevelMgr::kMapCount && i < 100000; ++i) {
    const int map = mgr.GetLevel(LevelMgr::ChangeLevel(i));
    // Later levels that repeat a map leave its first index alone.
    if (index[static_cast<size_t>(map)] < 0) {
      index[static_cast<size_t>(map)] = i;
      ++found;
    }
  }
  return index;
}

void GenerateFromEmptyCache(benchmark::State& state, int levelIndex) {
  dg::Store& store = dg::Engine::Current().store();
  LevelMgr& mgr = LevelMgr::Instance();
  int baskets = 0, balls = 0;
  for (auto _ : state) {
    // The store is emptied before each pass, as the previous pass left its level data there.
    // Clearing and flushing stay outside the measured time.
    state.PauseTiming();
    store.DeleteAll();
    store.Flush();
    state.ResumeTiming();
    auto data = mgr.GenerateLevelData(levelIndex);
    benchmark::DoNotOptimize(data);
    // The counters show the last pass only; they describe the map's size, not a sum over
    // iterations.
    baskets = static_cast<int>(data->LayerTypeData.BasketTypeList.size());
    balls = data->AllBallCount;
  }
  state.counters["baskets"] = baskets;
  state.counters["balls"] = balls;
}

}  // namespace

int main(int argc, char** argv) {
  dg::Log::SetStderrMuted(true);
  dg::AssetDb::SetRoot(DG_SOURCE_ASSETS);
  dg::Engine::Reset();
  // This is the level model's manager, a different class from the LevelMgr used in the functions
  // above. It is set up before any level is looked up or generated.
  Varnel::LevelMgr::Instance()->Init();
  const auto firstIndex = FirstIndexOfMaps();
  // One benchmark per map, registered at run time because its level index is known only after the
  // scan.
  for (int map = 0; map < LevelMgr::kMapCount; ++map)
    benchmark::RegisterBenchmark(("GenerateLevelData/map_" + std::to_string(map)).c_str(), GenerateFromEmptyCache,
                                 firstIndex[static_cast<size_t>(map)])
        ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
