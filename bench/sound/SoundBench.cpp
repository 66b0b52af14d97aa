// One battle frame's sound: 40 effect requests of six kinds (breaks at rising pitches, fire,
// land, tap...) folded and played at the frame's end on the silent backend.
#include <benchmark/benchmark.h>

#include "engine/assets/AssetDb.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/sound/SoundMgr.h"
#include "framework/sound/SoundNames.h"

namespace {

void BM_BusyFrame(benchmark::State& state) {
  dg::Log::SetStderrMuted(true);
  dg::AssetDb::SetRoot(DG_SOURCE_ASSETS);
  auto& engine = dg::Engine::Reset();
  dg::GameObject::Create("Sound")->AddComponent<SoundMgr>();
  const std::string_view kinds[] = {SoundNames::Break, SoundNames::Fire, SoundNames::Land,
                                    SoundNames::Tap,   SoundNames::Bump, SoundNames::TakeOff};
  engine.Step(1.0f / 60);
  for (auto _ : state) {
    for (int i = 0; i < 40; ++i) SoundMgr::Play(kinds[i % 6], 1.0f + static_cast<float>(i) * 0.01f);
    engine.Step(1.0f / 60);
  }
  dg::Engine::Shutdown();
}
BENCHMARK(BM_BusyFrame);

}  // namespace

BENCHMARK_MAIN();
