// A run's account: the per-level lines, the counts behind the summary line, and how the lines
// compare with a recording's.
#pragma once

#include <string>
#include <vector>

class RunReport {
 public:
  // A level's line: won, or lost for good (its attempts spent), with the attempt it ended on.
  void Count(const std::string& line, bool win, int level, int attempt, bool revived);
  // An attempt that ended, won or lost, after `seconds` of game time.
  void AddAttempt(double seconds);
  // A revive during `level` (the summary names each such level once, in order).
  void AddRevive(int level);

  // "Autoplay summary: ..." with the levels that needed a revive.
  std::string Summary() const;

  struct Verdict {
    bool matches = false;
    std::vector<std::string> text;  // what the replay prints
  };
  // The lines against a recording's: that they match, or the first pair that differs.
  Verdict CompareWith(const std::vector<std::string>& recorded) const;

  const std::vector<std::string>& lines() const { return lines_; }
  int won() const { return won_; }
  double gameSeconds() const { return gameSeconds_; }

 private:
  std::vector<std::string> lines_;
  int won_ = 0, lost_ = 0, attemptsTotal_ = 0, hardestLevel_ = -1, hardestAttempts_ = 0;
  int revives_ = 0, firstTryWins_ = 0;
  std::vector<int> revivedLevels_;
  double gameSeconds_ = 0;
};
