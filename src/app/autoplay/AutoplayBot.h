// A fair player for the autoplay run: it looks at what a player sees (the colours of the balls
// on the road, free turret slots and what the turrets still hold, which baskets are free to
// leave) and taps a basket through the input system, as a finger would.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

class BasketView;

class AutoplayBot {
 public:
  // Frames between two taps at the least: a quick but human rhythm.
  static constexpr int kTapGap = 15;
  static constexpr int kLookGap = 5;

  // Attempt 1, 2, ... of a level: each of four tries plays in its own style, then they repeat.
  void SetAttempt(int attempt) { attempt_ = attempt; }
  void ResetLevel() { lastTapFrame_ = -1000000; }
  // Looks and, when it sees a good move, taps once; returns whether it tapped.
  bool Think(int64_t frame);

 private:
  struct Candidate {
    BasketView* basket;
    BasketView* blocker;  // the nearest basket in its way, if any
    bool clear;
    float unblocks;  // how much the road wants the baskets it stands in front of
  };

  // Whether nothing stands in the basket's way out (the player sees the baskets in front),
  // and which basket blocks it.
  static bool WayIsClear(const BasketView& basket, BasketView** blocker);
  void Tap(const BasketView& basket);

  int attempt_ = 1;
  int64_t lastTapFrame_ = -1000000;
  std::vector<BasketView*> baskets_;
  std::vector<Candidate> candidates_;
};
