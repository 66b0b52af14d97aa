// Runs every tween of one engine in the Tweens phase of the frame, from a pool of tween states
// that is reused, so that starting and running tweens allocates nothing once warm.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/TweenState.h"

namespace dg {

class TweenManager : public EngineService, public FrameSystem {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager() override;
  TweenManager(const TweenManager&) = delete;
  TweenManager& operator=(const TweenManager&) = delete;

  // The current engine's manager.
  static TweenManager& Current();

  // A fresh state of `kind`, running from the next update on.
  TweenState& Create(TweenKind kind);
  // The live state behind a handle, or null when it was killed or its slot reused.
  TweenState* Resolve(uint32_t slot, uint32_t serial) const;

  // Advances every running top-level tween: game time by `dt`, unscaled ones by `unscaledDt`.
  // Tweens created during the update begin in the next one.
  void Update(float dt, float unscaledDt);
  void OnFrame(FramePhase phase) override;

  // Stops a tween; with `complete` it first jumps to its end (end values, OnComplete).
  // OnKill runs in both cases. A tween inside a sequence is controlled by its sequence only.
  void Kill(TweenState& t, bool complete);
  // Adds `child` to `seq` at time `at`. False (logged) when the child cannot be nested.
  bool Nest(TweenState& seq, TweenState& child, float at);
  // Kills every tween whose target or link is `target`; returns how many.
  int KillTarget(const void* target, bool complete);
  int KillAll(bool complete);
  bool IsTweening(const void* target) const;
  // Top-level tweens that are alive (playing or paused).
  int ActiveCount() const;
  // Grows the pool so that `count` tweens can run without allocating.
  void Reserve(int count);

  // Deterministic pseudo-random numbers for shakes, in [0, 1).
  float Random01();

 private:
  bool Goto(TweenState& t, float position);
  bool GotoSequence(TweenState& t, float position);
  bool RunItems(TweenState& seq, float time);
  void Startup(TweenState& t);
  void Apply(TweenState& t, float ratio);
  void Finish(TweenState& t);
  void MarkKilled(TweenState& t);
  void Release(TweenState& t);
  void Compact();

  Engine& engine_;
  std::vector<std::unique_ptr<TweenState>> slots_;
  std::vector<uint32_t> free_;
  std::vector<TweenState*> active_;
  uint32_t rng_ = 0x9E3779B9u;
  bool compactDue_ = false;  // something was killed or nested since the last compaction
};

}  // namespace dg
