// Level model benchmarks: LoadLevel of a 100-car map with three car parks and a conveyor, and
// 1,000 CreateDragon requests while cars move into parks and are shot empty between them.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "levelmodel/LevelMgr.h"

namespace {

constexpr int kLevelId = 10;

// 100 baskets in a 10 x 10 pile facing the turret row (footprints clear of each other, so no
// two baskets block each other), three basket parks behind it.
LayerTypeData BenchMap() {
  LayerTypeData map;
  const ScaleType sizes[] = {ScaleType::Small, ScaleType::Medium, ScaleType::Medium, ScaleType::Small};
  for (int row = 0; row < 10; ++row) {
    for (int col = 0; col < 10; ++col) {
      BasketArrangeData b;
      b.Pos = SerializableVector3(-4.05f + 0.9f * static_cast<float>(col), 0, -2.2f - 1.15f * static_cast<float>(row));
      b.ScaleType = sizes[(row * 10 + col) % 4];
      map.BasketTypeList.push_back(b);
    }
  }
  for (float x : {-3.15f, 0.45f, 3.15f}) map.ParkingDataList.push_back(BaseArrangeData{{x, 0, -14}, {1, 1, 1}, 0});
  map.ConveyerData = BaseArrangeData{{-5, 0, -7}, {1, 1, 1}, 90};
  return map;
}

Varnel::LevelMgr* SetUpManager() {
  dg::Log::SetStderrMuted(true);
  dg::Engine::Reset();
  Varnel::LevelMgr* mgr = Varnel::LevelMgr::Instance();
  nlohmann::json values = nlohmann::json::array();
  for (int i = 0; i <= kLevelId; ++i) values.push_back({i, "Bench"});
  mgr->levelIndexDic = {{"values", values}};
  mgr->levelConfigData = nlohmann::json::parse(R"({"Bench": {
    "carColor": [[1, 30, [1, 4]], [31, 70, "[2, 7]"], [71, 100, [3, 8]]],
    "carpark": [[1, 2, 3, 1], [2, 2, 3], [3, 1, 2, 1]],
    "transport": [1, 2, 3, 2, 1, 2]}})");
  return mgr;
}

void BM_LoadLevel(benchmark::State& state) {
  Varnel::LevelMgr* mgr = SetUpManager();
  LayerTypeData map = BenchMap();
  for (auto _ : state) {
    // An empty store makes every build draw its colours, like a level's first build.
    dg::Engine::Current().store().DeleteAll();
    auto level = mgr->LoadLevel(map, kLevelId, false);
    benchmark::DoNotOptimize(level->allPersonAmount2);
  }
  state.counters["cars"] = static_cast<double>(mgr->curLevelInfo->carInfoList.size());
}
BENCHMARK(BM_LoadLevel)->Unit(benchmark::kMicrosecond);

void BM_LoadLevelStoredColours(benchmark::State& state) {
  Varnel::LevelMgr* mgr = SetUpManager();
  LayerTypeData map = BenchMap();
  mgr->LoadLevel(map, kLevelId, false);
  for (auto _ : state) {
    auto level = mgr->LoadLevel(map, kLevelId, false);
    benchmark::DoNotOptimize(level->allPersonAmount2);
  }
}
BENCHMARK(BM_LoadLevelStoredColours)->Unit(benchmark::kMicrosecond);

// Sends the next waiting car to a park, shooting the parked cars empty when every park is taken.
void MoveNextCar(Varnel::LevelInfo& level, size_t& next) {
  while (next < level.carInfoList.size() && level.carInfoList[next]->State != Varnel::BusState::Idle) ++next;
  if (next >= level.carInfoList.size()) return;
  if (!level.CarMoveOut(*level.carInfoList[next])) {
    for (Varnel::ParkInfo* park : level.parkInfoList)
      while (Varnel::BusInfo* car = park->CarInfo) level.BulletShoot(*car);
    level.CarMoveOut(*level.carInfoList[next]);
  }
  ++next;
}

void BM_CreateDragonRequests(benchmark::State& state) {
  Varnel::LevelMgr* mgr = SetUpManager();
  LayerTypeData map = BenchMap();
  int64_t passengers = 0;
  mgr->CreateDragon.Add([&](Varnel::PersonInfo&, bool) { ++passengers; });
  const int movesEvery = static_cast<int>(state.range(0));
  for (auto _ : state) {
    state.PauseTiming();
    auto level = mgr->LoadLevel(map, kLevelId, false);
    size_t next = 0;
    state.ResumeTiming();
    for (int i = 0; i < 1000; ++i) {
      if (movesEvery > 0 && i % movesEvery == 0) MoveNextCar(*level, next);
      level->CreateDragon();
    }
  }
  state.counters["request"] = benchmark::Counter(static_cast<double>(state.iterations()) * 1000,
                                                 benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
  state.counters["passengers/run"] = static_cast<double>(passengers) / static_cast<double>(state.iterations());
}
// Argument: a car moves into a park every N requests (0: no car moves).
BENCHMARK(BM_CreateDragonRequests)->Arg(0)->Arg(10)->Arg(5)->Unit(benchmark::kMicrosecond);

void BM_CarMoveOut(benchmark::State& state) {
  Varnel::LevelMgr* mgr = SetUpManager();
  LayerTypeData map = BenchMap();
  auto level = mgr->LoadLevel(map, kLevelId, false);
  Varnel::BusInfo& car = *level->carInfoList[0];
  for (auto _ : state) {
    // Reweighs every waiting car: the cost of one move into a park.
    level->UpdateCarWeight();
    benchmark::DoNotOptimize(car.Path);
  }
}
BENCHMARK(BM_CarMoveOut)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
