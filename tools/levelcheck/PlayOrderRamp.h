// The ball count of each level in the order players meet them, against the levels around it:
// a first visit far heavier than its neighbours is a spike new players run into.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct RampLevel {
  int index = 0;  // level index (the player sees index + 1)
  int mapId = 0;
  bool firstVisit = true;
  int balls = 0;
  int neighbourMedian = 0;  // median ball count of the six nearest levels
  double ratio = 0;         // balls / neighbourMedian
};

struct PlayOrderRamp {
  // Most a first visit may weigh against its neighbours; the shipped maps stay within 1.3.
  static constexpr double kMaxFirstVisitRatio = 1.5;

  // Levels 0 up to the one where the last map is first met: past it every level is a revisit
  // and the sequence starts over among early maps.
  std::vector<RampLevel> levels;

  // `mapAt(index)` is the map id of a level index, `balls[mapId]` its ball count; a map id
  // outside `balls` ends the ramp there.
  static PlayOrderRamp Build(const std::function<int(int)>& mapAt, const std::vector<int>& balls);

  // First visits heavier than kMaxFirstVisitRatio times their neighbours.
  std::vector<const RampLevel*> Spikes() const;
  // One line per level, for `dg-levelcheck --ramp`.
  std::string Table() const;
};
