// A fair player for the autoplay run: it looks at what a player sees (the colours of the balls
// on the road, free turret slots and what the turrets still hold, which baskets are free to
// leave) and taps a basket through the input system, as a finger would.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"

class BasketView;
class CastleView;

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

  // What every player model sees and does, shared with the simpler ones.
  // Whether nothing stands in the basket's way out (the player sees the baskets in front),
  // and which basket blocks it.
  static bool WayIsClear(const BasketView& basket, BasketView** blocker);
  // Where a finger touches the basket on screen; false when a screen control covers it there.
  static bool TapPoint(const BasketView& basket, dg::Vector2& point);
  static void Tap(dg::Vector2 point);
  // Turret slots a basket could fly to now.
  static int FreeSlots(const CastleView& view);
  // The battle is on and nothing covers the board: a finger may tap it.
  static bool BoardIsOpen();
  // An armed Eliminate is all that holds the dragons: the next tapped box goes to the chain.
  static bool AimsEliminate();

 private:
  struct Candidate {
    BasketView* basket;
    BasketView* blocker;  // the nearest basket in its way, if any
    bool clear;           // free to leave and not hidden under a screen control
    float unblocks;       // how much the road wants the baskets it stands in front of
    dg::Vector2 point;    // where a finger touches it
  };

  int attempt_ = 1;
  int64_t lastTapFrame_ = -1000000;
  std::vector<BasketView*> baskets_;
  std::vector<Candidate> candidates_;
};
