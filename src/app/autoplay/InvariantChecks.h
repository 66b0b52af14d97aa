// The rules no sequence of player actions may break, checked after every frame of a monkey run:
// each returns the name of the broken rule and what was seen, so a run can stop on the first.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dg {
class ParticleEffect;
}

class InvariantChecks {
 public:
  static constexpr const char* kEndsOnce = "a level ends exactly once";
  static constexpr const char* kEndsInTime = "a level ends within a bounded game time";
  static constexpr const char* kDragonsStop = "the dragons move exactly when nothing is up";
  static constexpr const char* kNothingOutlives = "nothing armed or started outlives its level";
  static constexpr const char* kSlotPairs = "every turret's slot and model park are one pair";
  static constexpr const char* kHudCounts = "the HUD's counts equal the model's";
  static constexpr const char* kWindowsClosed = "no window is left open under the next state";

  // Game seconds from the last ball or the catch to the game-over window, at the most.
  static constexpr float kEndBound = 5.0f;
  // Game seconds the dragons may stand with nothing up (a closing window's last frames).
  static constexpr float kStandGrace = 1.0f;

  struct Failure {
    std::string rule;
    std::string detail;
  };

  // The game's own events, as the run sees them.
  void OnLevelBuilt();
  void OnLevelOver(bool win);
  void OnRelive();

  // After a frame: the first rule it broke, if any.
  std::optional<Failure> Check();

 private:
  std::optional<Failure> CheckEnd(double now);
  std::optional<Failure> CheckDragons(double now);
  std::optional<Failure> CheckFreshLevel();
  std::optional<Failure> CheckSlots() const;
  std::optional<Failure> CheckHud() const;
  std::optional<Failure> CheckStateChange();

  // This life of the level (a build or a revive starts one).
  bool built_ = false;
  int ends_ = 0;
  bool wonEnd_ = false;
  double endDueSince_ = -1;  // game time the last ball broke or the princess was caught
  std::string endCause_;
  bool freshLevel_ = false;  // built during the last frame: its leftovers are checked once
  double standingSince_ = -1;
  bool stopperWasUp_ = false;  // something that stops the dragons was up at the last check
  struct Head {
    const void* ball = nullptr;  // the foremost ball of a dragon, and its distance left
    float dis = 0;
  };
  std::vector<Head> heads_;  // per dragon, last frame
  int lastGameState_ = -1;
  std::vector<std::string> openBefore_;  // windows open at the end of the last frame
  std::vector<dg::ParticleEffect*> effects_;
  std::optional<Failure> pendingEnd_;  // found while the game reported an end
};
