// One frame of 1,000 running tweens: our tween manager against tweeny doing the same work
// (out-quad eased moves written to transforms, and eased floats written to an array).
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/RatioReporter.h"

namespace {

constexpr int kTweens = 1000;
constexpr float kDt = 1.0f / 60.0f;

std::vector<dg::Transform*> MakeTransforms() {
  std::vector<dg::Transform*> out;
  for (int i = 0; i < kTweens; ++i) out.push_back(dg::GameObject::Create("t")->transform());
  return out;
}

void BM_TransformMoves_ours(benchmark::State& state) {
  dg::Engine::Reset();
  auto transforms = MakeTransforms();
  for (int i = 0; i < kTweens; ++i)
    dg::Tweens::LocalMove(transforms[i], {static_cast<float>(i), 1, 2}, 1.0f + 0.001f * i).SetLoops(-1);
  auto& manager = dg::TweenManager::Current();
  for (auto _ : state) manager.Update(kDt, kDt);
  benchmark::DoNotOptimize(transforms[7]->localPosition());
  dg::Engine::Shutdown();
}

void BM_TransformMoves_peer(benchmark::State& state) {
  dg::Engine::Reset();
  auto transforms = MakeTransforms();
  std::vector<tweeny::tween<float, float, float>> tweens;
  for (int i = 0; i < kTweens; ++i)
    tweens.push_back(tweeny::from(0.f, 0.f, 0.f)
                         .to(static_cast<float>(i), 1.f, 2.f)
                         .during(1000 + i)
                         .via(tweeny::easing::quadraticOut));
  for (auto _ : state) {
    for (int i = 0; i < kTweens; ++i) {
      auto& tw = tweens[i];
      if (tw.progress() >= 1.0f) tw.seek(0);
      auto v = tw.step(16);
      transforms[i]->SetLocalPosition({v[0], v[1], v[2]});
    }
  }
  benchmark::DoNotOptimize(transforms[7]->localPosition());
  dg::Engine::Shutdown();
}

void BM_FloatValues_ours(benchmark::State& state) {
  dg::Engine::Reset();
  std::vector<float> values(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[i];
    dg::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f + i, 1.0f + 0.001f * i).SetLoops(-1);
  }
  auto& manager = dg::TweenManager::Current();
  for (auto _ : state) manager.Update(kDt, kDt);
  benchmark::DoNotOptimize(values[7]);
  dg::Engine::Shutdown();
}

void BM_FloatValues_peer(benchmark::State& state) {
  std::vector<float> values(kTweens, 0.0f);
  std::vector<tweeny::tween<float>> tweens;
  for (int i = 0; i < kTweens; ++i)
    tweens.push_back(tweeny::from(0.f).to(1.0f + i).during(1000 + i).via(tweeny::easing::quadraticOut));
  for (auto _ : state) {
    for (int i = 0; i < kTweens; ++i) {
      auto& tw = tweens[i];
      if (tw.progress() >= 1.0f) tw.seek(0);
      values[i] = tw.step(16);
    }
  }
  benchmark::DoNotOptimize(values[7]);
}

}  // namespace

BENCHMARK(BM_TransformMoves_ours)->Name("TransformMoves1000/ours");
BENCHMARK(BM_TransformMoves_peer)->Name("TransformMoves1000/peer");
BENCHMARK(BM_FloatValues_ours)->Name("FloatValues1000/ours");
BENCHMARK(BM_FloatValues_peer)->Name("FloatValues1000/peer");

DG_BENCHMARK_MAIN_WITH_RATIOS()
