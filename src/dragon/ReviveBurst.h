// The flash of a revive: a burst of sparks at the balls of every chain as it is pushed back,
// from pooled effects kept for the level.
#pragma once

#include <memory>
#include <vector>

#include "dragon/BoomPsProxy.h"

class ZumaBallView;

class ReviveBurst {
 public:
  static constexpr const char* kEffect = "reviveFX";
  // A long chain bursts at every few balls rather than at each, so the bursts stay few.
  static constexpr int kMaxBursts = 24;

  // Bursts at the visible balls of `balls`, spread evenly over at most kMaxBursts of them.
  void Play(const std::vector<ZumaBallView*>& balls);
  int showingCount() const;
  const std::vector<std::unique_ptr<BoomPsProxy>>& effects() const { return effects_; }
  // Returns every effect to the pool (the level's tear-down).
  void Recycle();

 private:
  BoomPsProxy* Free();

  std::vector<std::unique_ptr<BoomPsProxy>> effects_;
};
