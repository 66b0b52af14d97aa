// The ball count of each level in the order players meet them, against the levels around it:
// a first visit far heavier than its neighbours is a spike new players run into.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

struct RampLevel {
  int index = 0;  // level index (the player sees index + 1)
  int mapId = 0;
  bool firstVisit = true;
  bool ownMap = false;  // a later visit played on a map of its own: new to the player too
  int balls = 0;
  int neighbourMedian = 0;  // median ball count of the six nearest levels
  double ratio = 0;         // balls / neighbourMedian
};

struct PlayOrderRamp {
  // Most a first visit may weigh against its neighbours; the shipped maps stay within 1.3.
  static constexpr double kMaxFirstVisitRatio = 1.5;

  // Levels 0 up to the one where the last map is first met, or the last visit with a map of its
  // own if that is later: past them every level replays a map and the sequence starts over.
  std::vector<RampLevel> levels;

  // `mapAt(index)` is the map id of a level index, `balls[mapId]` its ball count, and
  // `ownMaps[index]` the ball count of a visit played on its own map; a map id outside `balls`
  // ends the ramp there.
  static PlayOrderRamp Build(const std::function<int(int)>& mapAt, const std::vector<int>& balls,
                             const std::map<int, int>& ownMaps = {});

  // First visits and visits on maps of their own heavier than kMaxFirstVisitRatio times their
  // neighbours.
  std::vector<const RampLevel*> Spikes() const;
  // One line per level, for `dg-levelcheck --ramp`.
  std::string Table() const;
};
