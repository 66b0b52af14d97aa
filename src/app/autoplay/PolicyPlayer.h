// The casual and the naive player of the autoplay: at about a tap a second they glance at the
// board (free slots, the colours on the road, the baskets free to leave) and tap a basket
// through the input system. Seeded: one seed plays the same game every time.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "app/autoplay/PlayerPolicy.h"
#include "engine/math/Vector2.h"

class BasketView;

class PolicyPlayer {
 public:
  // Frames between two taps: about a second, unevenly.
  static constexpr int kMinGap = 45;
  static constexpr int kMaxGap = 75;

  PolicyPlayer(PlayerPolicy policy, uint32_t seed);

  void ResetLevel();
  // Taps once when its moment has come and it sees a basket to take; returns whether it tapped.
  bool Think(int64_t frame);

 private:
  PlayerPolicy policy_;
  std::mt19937 rng_;
  int64_t nextFrame_ = 0;
  bool waiting_ = true;  // the gap after the level started or the last tap is still to be drawn
  BoardGlance glance_;
  std::vector<BasketView*> baskets_;
  std::vector<dg::Vector2> points_;
};
