// A monkey run over a range of levels: each level is visited once, played by the monkey until
// it ends or the monkey has had enough, and the game's rules are checked after every frame;
// the first broken rule ends the run with a failure naming it and the frame.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "app/autoplay/InvariantChecks.h"
#include "app/autoplay/MonkeyPlayer.h"

class MonkeyRun {
 public:
  // Game seconds the monkey plays one level before it moves on.
  static constexpr float kVisitSeconds = 120.0f;
  // Game seconds after an end in which it may still revive before it moves on.
  static constexpr float kAfterEndSeconds = 8.0f;
  // Game seconds moving on may take before the run counts as stuck.
  static constexpr float kLeaveSeconds = 60.0f;

  using Printer = std::function<void(const std::string&)>;

  MonkeyRun(uint32_t seed, int levelFrom, int levelTo, Printer print);

  void OnLevelBuilt(int level);
  void OnLevelOver(bool win);
  void OnRelive();
  // Checks the frame that has just ended, then lets the monkey act; true once the run is over.
  bool Update(int64_t frame);

  bool failed() const { return failure_.has_value(); }
  std::string Summary() const;

 private:
  void EndVisit(const char* how);
  void Fail(int64_t frame, const std::string& rule, const std::string& detail);

  uint32_t seed_;
  int from_, to_;
  MonkeyPlayer monkey_;
  InvariantChecks checks_;
  int visit_ = 0;         // index of the level being visited, from `from_`
  int level_ = -1;        // the level built last
  int visitLevel_ = -1;   // the level of the visit under way
  bool playing_ = false;  // a visit is under way
  double visitStart_ = 0, endedAt_ = -1, leftAt_ = -1;
  bool won_ = false;
  int revives_ = 0, visitRevives_ = 0, tapsAtStart_ = 0, ends_ = 0;
  std::optional<std::string> failure_;
  Printer print_;
  bool finished_ = false;
};
