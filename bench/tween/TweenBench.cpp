// One frame of 1,000 running tweens: our tween manager against tweeny doing the same work
// (out-quad eased moves written to transforms, and eased floats written to an array).
#include <benchmark/benchmark.h>
#include <tweeny/tweeny.h>

#include <cstdlib>
#include <new>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/tween/Tweens.h"
#include "support/RatioReporter.h"

// Counts heap allocations, so the runs can show that a warm pool allocates nothing.
// (GCC cannot see that these new and delete replacements belong together.)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
static long g_allocations = 0;
// Replaces the global operator new for the whole program, so allocations made by the libraries
// through it count too. A request for zero bytes asks malloc for one, because malloc(0) may return
// null and would pass for a failure here.
void* operator new(std::size_t n) {
  ++g_allocations;
  if (void* p = std::malloc(n ? n : 1)) return p;
  throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace {

constexpr int kTweens = 1000;
// About 16.7 ms; the peer runs step by a whole 16 ms.
constexpr float kDt = 1.0f / 60.0f;

std::vector<dg::Transform*> MakeTransforms() {
  std::vector<dg::Transform*> out;
  for (int i = 0; i < kTweens; ++i) out.push_back(dg::GameObject::Create("t")->transform());
  return out;
}

void BM_TransformMoves_ours(benchmark::State& state) {
  dg::Engine::Reset();
  auto transforms = MakeTransforms();
  // Durations run from 1.000 to 1.999 s, so the tweens do not all reach their ends on the same
  // frame: number 500 takes 1.5 s, or 90 frames.
  for (int i = 0; i < kTweens; ++i)
    dg::Tweens::LocalMove(transforms[static_cast<size_t>(i)], {static_cast<float>(i), 1, 2},
                          1.0f + 0.001f * static_cast<float>(i))
        .SetLoops(-1);
  auto& manager = dg::TweenManager::Current();
  // Read after the tweens are made, so that only what the timed updates allocate is counted;
  // kAvgIterations then divides it by the number of frames.
  long before = g_allocations;
  for (auto _ : state) manager.Update(kDt, kDt);
  state.counters["allocs/frame"] = benchmark::Counter(static_cast<double>(g_allocations - before),
                                                      benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(transforms[7]->localPosition());
  dg::Engine::Shutdown();
}

// Starting, running and finishing tweens and sequences with callbacks, once the pool is warm.
void BM_StartTweens_ours(benchmark::State& state) {
  dg::Engine::Reset();
  auto transforms = MakeTransforms();
  auto& manager = dg::TweenManager::Current();
  // Both callbacks write to this through a reference, so it must outlive the sequences; reading it
  // at the end keeps their work from being optimised away.
  int done = 0;
  auto round = [&] {
    for (int i = 0; i < 100; ++i) {
      dg::Sequence seq = dg::Tweens::NewSequence();
      seq.Append(dg::Tweens::Move(transforms[static_cast<size_t>(i)], {1, 2, 3}, 0.05f).OnComplete([&done] { ++done; }))
          .AppendCallback([&done, i] { done += i; })
          .Join(dg::Tweens::ShakeScale(transforms[static_cast<size_t>(i)], 0.05f, 0.2f));
    }
    // Five frames advance about 0.083 s, more than the 0.05 s that each single tween lasts.
    for (int f = 0; f < 5; ++f) manager.Update(kDt, kDt);
  };
  round();  // warm the pool
  long before = g_allocations;
  for (auto _ : state) round();
  state.counters["allocs/round"] = benchmark::Counter(static_cast<double>(g_allocations - before),
                                                      benchmark::Counter::kAvgIterations);
  benchmark::DoNotOptimize(done);
  dg::Engine::Shutdown();
}

void BM_TransformMoves_peer(benchmark::State& state) {
  dg::Engine::Reset();
  auto transforms = MakeTransforms();
  std::vector<tweeny::tween<float, float, float>> tweens;
  // Same targets and lengths as in our run, with the duration in whole milliseconds: 1000 + i
  // against 1.0 + 0.001 * i seconds.
  for (int i = 0; i < kTweens; ++i)
    tweens.push_back(tweeny::from(0.f, 0.f, 0.f)
                         .to(static_cast<float>(i), 1.f, 2.f)
                         .during(1000 + i)
                         .via(tweeny::easing::quadraticOut));
  for (auto _ : state) {
    for (int i = 0; i < kTweens; ++i) {
      auto& tw = tweens[static_cast<size_t>(i)];
      // A finished tweeny tween stays at its end, so it is rewound to keep all 1,000 moving. The
      // first one, 1,000 ms long, gets there after 63 steps of 16 ms.
      if (tw.progress() >= 1.0f) tw.seek(0);
      // The integer argument means milliseconds; a float would be taken as a fraction of the whole
      // duration.
      auto v = tw.step(16);
      transforms[static_cast<size_t>(i)]->SetLocalPosition({v[0], v[1], v[2]});
    }
  }
  benchmark::DoNotOptimize(transforms[7]->localPosition());
  dg::Engine::Shutdown();
}

void BM_FloatValues_ours(benchmark::State& state) {
  dg::Engine::Reset();
  // Sized once and never grown: the tweens below keep pointers to its elements, which a
  // reallocation would leave dangling.
  std::vector<float> values(kTweens, 0.0f);
  for (int i = 0; i < kTweens; ++i) {
    float* v = &values[static_cast<size_t>(i)];
    // The tween reads and writes its value through these two lambdas. The target is 1 + i, so that
    // even number 0 has a distance to cover.
    dg::Tweens::To([v] { return *v; }, [v](float x) { *v = x; }, 1.0f + static_cast<float>(i),
                   1.0f + 0.001f * static_cast<float>(i))
        .SetLoops(-1);
  }
  auto& manager = dg::TweenManager::Current();
  for (auto _ : state) manager.Update(kDt, kDt);
  benchmark::DoNotOptimize(values[7]);
  // Called while the vector that the setters point into is still alive.
  dg::Engine::Shutdown();
}

// Needs no engine, since the results go straight into the array.
void BM_FloatValues_peer(benchmark::State& state) {
  std::vector<float> values(kTweens, 0.0f);
  std::vector<tweeny::tween<float>> tweens;
  for (int i = 0; i < kTweens; ++i)
    tweens.push_back(
        tweeny::from(0.f).to(1.0f + static_cast<float>(i)).during(1000 + i).via(tweeny::easing::quadraticOut));
  for (auto _ : state) {
    for (int i = 0; i < kTweens; ++i) {
      auto& tw = tweens[static_cast<size_t>(i)];
      if (tw.progress() >= 1.0f) tw.seek(0);
      // With a single component, step returns the float itself, not an array as in the
      // three-component run.
      values[static_cast<size_t>(i)] = tw.step(16);
    }
  }
  benchmark::DoNotOptimize(values[7]);
}

}  // namespace

// The reporter pairs results by the text before the last slash, so both sides need the same prefix
// and must end in "ours" and "peer".
BENCHMARK(BM_TransformMoves_ours)->Name("TransformMoves1000/ours");
BENCHMARK(BM_TransformMoves_peer)->Name("TransformMoves1000/peer");
BENCHMARK(BM_FloatValues_ours)->Name("FloatValues1000/ours");
BENCHMARK(BM_FloatValues_peer)->Name("FloatValues1000/peer");
// Without a slash in its name this one gets no ratio line; its own figure is allocs/round.
BENCHMARK(BM_StartTweens_ours)->Name("StartSequences100");

// Takes the place of BENCHMARK_MAIN, so that results pass through RatioReporter and the ratios are
// printed at the end.
DG_BENCHMARK_MAIN_WITH_RATIOS()
