// A logic frame of the battlefield on the largest map: six turrets firing at a chain, 40
// bullets homing at balls, one basket's exit rays cast per frame (a tap), the pile's trigger
// volumes, tweens and the turret animators; headless, no drawing.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "battle/BasketLayer.h"
#include "battle/BasketPile.h"
#include "battle/BasketView.h"
#include "battle/BulletProxy.h"
#include "battle/CastleView.h"
#include "battle/CastleViewMgr.h"
#include "battle/TurretCacheProxy.h"
#include "battle/TurretCacheView.h"
#include "dragon/ZumaBallCtrl.h"
#include "dragon/ZumaBallView.h"
#include "engine/assets/AssetDb.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "framework/persistence/LocalSave.h"
#include "framework/state/GameStateMgr.h"
#include "game/Launch.h"
#include "progression/level/LevelMgr.h"

namespace {

constexpr float kDt = 1.0f / 60.0f;
constexpr int kBullets = 40;

// Walks the first 400 level indices and turns each into its map number, parsing a map only the
// first time it comes up. A map whose text is absent or does not parse counts as 0 baskets, which
// still beats the starting count of -1. Only a strictly larger count replaces the best, so on a
// tie the earlier index stays.
int LargestMapLevel(int* baskets) {
  // The first level index of the map with the most pile baskets.
  LevelMgr& mgr = LevelMgr::Instance();
  int best = 0, bestCount = -1;
  std::vector<bool> seen(LevelMgr::kMapCount, false);
  for (int i = 0; i < 400; ++i) {
    const int map = mgr.GetLevel(LevelMgr::ChangeLevel(i));
    if (map < 0 || map >= LevelMgr::kMapCount || seen[static_cast<size_t>(map)]) continue;
    seen[static_cast<size_t>(map)] = true;
    auto text = dg::AssetDb::LoadText("Refjson/LevelMap_" + std::to_string(map));
    auto data = text ? LayerTypeData::FromJsonText(*text, "bench") : std::nullopt;
    const int n = data ? static_cast<int>(data->BasketTypeList.size()) : 0;
    if (n > bestCount) {
      bestCount = n;
      best = i;
    }
  }
  *baskets = bestCount;
  return best;
}

struct Field {
  std::vector<ZumaBallView*> balls;
  std::vector<std::pair<ColorType, dg::Vector3>> places;  // where each ball stands
  ZumaBallCtrl* chain = nullptr;
  std::vector<BulletProxy*> bullets;
  std::vector<BasketView*> pile;
  CastleView* view = nullptr;
  // Shared by all bullets and not reset between launches, so each launch carries on through the
  // ball list where the last one stopped.
  size_t next = 0;

  // Sends bullet i from the row towards a ball, again on arrival.
  void Launch(size_t i) {
    BulletProxy* b = bullets[i];
    b->transform()->SetPosition({-4.0f + 1.6f * static_cast<float>(i % 6), 1.0f, 0});
    // Steps of 7 through the 96 balls that main adds: 0, 7, 14 and so on, with 98 wrapping to 2.
    // As 7 and 96 share no factor, every ball comes up once before one repeats.
    ZumaBallView* target = balls[(next++ * 7) % balls.size()];
    // A ball without a transform cannot be aimed at. The tries are capped so that the search ends
    // even if no ball has one.
    for (size_t tries = 0; !target->transform() && tries < balls.size(); ++tries)
      target = balls[(next++ * 7) % balls.size()];
    // The arrival callback holds this and the index, so the Field must stay at its address while
    // the engine can still step.
    b->MoveWorldToTarget(
        target->transform(), [this, i] { Launch(i); }, dg::Ease::Linear);
  }
  // Balls come back, so the turrets always find targets.
  void Revive() {
    // The new ball takes the old one's slot, which keeps balls and places matched by index.
    for (size_t i = 0; i < balls.size(); ++i)
      if (!balls[i]->IsActive()) balls[i] = chain->AddBall(places[i].first, places[i].second);
  }
};

// The library may call this several times with growing iteration counts. The field carries over
// between calls, while ray and frames start at 0 again.
void BattleFrame(benchmark::State& state, Field* field) {
  auto& engine = dg::Engine::Current();
  size_t ray = 0;
  int frames = 0;
  for (auto _ : state) {
    // A tap's exit rays on one pile basket per frame.
    BasketView* b = field->pile[ray++ % field->pile.size()];
    benchmark::DoNotOptimize(b->IsWayClear());
    engine.Step(kDt);
    // 240 frames are 4 game seconds. The clock is stopped meanwhile, so adding balls does not
    // count as frame cost.
    if (++frames % 240 == 0) {
      state.PauseTiming();
      field->Revive();
      state.ResumeTiming();
    }
  }
  int alert = 0;
  for (auto& slot : field->view->turretCacheProxy->cacheList) alert += slot->m_State == TurretState::Alert;
  state.counters["turrets"] = alert;
  state.counters["baskets"] = static_cast<double>(field->pile.size());
  state.counters["tweens"] = dg::Tweens::ActiveCount();
}

}  // namespace

int main(int argc, char** argv) {
  dg::Log::SetStderrMuted(true);
  const auto dir = std::filesystem::temp_directory_path() / "dg_bench_battle";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  dg::Application::SetDataPath(dir);
  dg::AssetDb::SetRoot(DG_SOURCE_ASSETS);
  dg::Engine::Reset();
  auto& engine = dg::Engine::Current();

  int baskets = 0;
  const int level = LargestMapLevel(&baskets);
  LocalSave::SetInt("ROOM_CUR_LEVEL", level);
  dg::GameObject::Create("Launch")->AddComponent<Launch>();
  engine.Step(kDt);
  GameStateMgr::Instance().SwitchState(GameState::Battle);
  // Two game seconds for the battle to start, before the castle view and its parts are read below.
  for (int i = 0; i < 120; ++i) engine.Step(kDt);

  Field field;
  field.view = CastleViewMgr::Instance().castleView.get();
  field.pile = field.view->BasketPile->basketLayer->basketList;
  ZumaBallCtrl& chain = *field.view->zumaCtrl;
  chain.Recycle();
  auto& slots = field.view->turretCacheProxy->cacheList;
  field.chain = &chain;
  // Eight colours in rows of twelve make 96 balls: x runs from -4.5 to 3.75, and colour c stands
  // at z = 4 + c.
  for (int c = 0; c < 8; ++c)
    for (int k = 0; k < 12; ++k) {
      field.places.push_back(
          {static_cast<ColorType>(c), {-4.5f + 0.75f * static_cast<float>(k), 0.45f, 4.0f + static_cast<float>(c)}});
      field.balls.push_back(chain.AddBall(field.places.back().first, field.places.back().second));
    }
  // Slot i gets colour i and about a billion bullets, so the turrets do not run dry however many
  // iterations are timed.
  for (size_t i = 0; i < slots.size(); ++i) slots[i]->AddBullet(static_cast<ColorType>(i), 1 << 30);
  for (int i = 0; i < kBullets; ++i) {
    auto* go = dg::GameObject::Create("bench_bullet");
    field.bullets.push_back(go->AddComponent<BulletProxy>());
  }
  // Launch reads both lists and divides by the number of balls, so it has to wait until balls and
  // bullets are all in place.
  for (size_t i = 0; i < field.bullets.size(); ++i) field.Launch(i);
  for (int i = 0; i < 60; ++i) engine.Step(kDt);

  // Registered at run time because the name carries the level found above.
  benchmark::RegisterBenchmark(("BattleFrame/level_" + std::to_string(level)).c_str(), BattleFrame, &field)
      ->Unit(benchmark::kMicrosecond);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  dg::Engine::Shutdown();
  std::filesystem::remove_all(dir);
  return 0;
}
