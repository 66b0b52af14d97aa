// A careless, curious player for the monkey run: at a human pace it taps anywhere (baskets free
// and blocked, the road, the HUD, empty board), presses whatever button shows, takes and drops
// advertisements, toggles speed and loses focus, all through the input system. Seeded: one
// seed plays the same game every time.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "engine/math/Vector2.h"

class BasketView;
namespace dg {
class Button;
}

class MonkeyPlayer {
 public:
  // Frames between two actions: a quick, uneven human rhythm.
  static constexpr int kMinGap = 6;
  static constexpr int kMaxGap = 40;

  explicit MonkeyPlayer(uint32_t seed);

  // Acts when its next moment has come; returns whether it did something.
  bool Act(int64_t frame);
  // While leaving, it only presses what leads to the next level being built (closes, retry,
  // next, pause then restart, play), as a player who has had enough of this one.
  void SetLeaving(bool leaving) { leaving_ = leaving; }
  bool leaving() const { return leaving_; }
  int taps() const { return taps_; }
  // What it did last, for a failure's message.
  const std::string& lastAction() const { return lastAction_; }

 private:
  float Uniform() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(rng_); }
  int Below(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng_); }

  void Tap(dg::Vector2 point, const char* what);
  bool TapBasket();
  bool TapRoad();
  void TapAnywhere();
  bool PressAnyButton();
  bool PressOnTheWayOut();
  bool Press(dg::Button* b, const char* what);
  void ChangeAdvertisement();
  void ToggleFocus();
  // The buttons a finger would hit at their centre now.
  void CollectPressable();
  static bool Pressable(dg::Button* b, dg::Vector2& at);

  std::mt19937 rng_;
  int64_t nextFrame_ = 0;
  int64_t focusBackFrame_ = -1;
  int64_t secondTapFrame_ = -1;
  dg::Vector2 secondTap_;
  bool leaving_ = false;
  int taps_ = 0;
  std::string lastAction_;
  std::vector<dg::Button*> buttons_;
  std::vector<dg::Vector2> buttonPoints_;
  std::vector<BasketView*> baskets_;
};
