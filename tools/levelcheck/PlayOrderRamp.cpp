// Ball counts in play order, and the spikes among first visits.
#include "PlayOrderRamp.h"

#include <fmt/format.h>
#include <algorithm>

namespace {
constexpr int kReach = 3;  // neighbours on either side
// Bounds the walk over level indexes, since a map id that mapAt never returns would otherwise keep
// the distinct count short of the target forever.
constexpr int kMaxIndexes = 10000;
}  // namespace

// Works in two passes: the first lists the levels in play order with their ball counts, the second
// weighs each one against its neighbours. The second needs the finished list, because a level's
// window also reaches forward.
PlayOrderRamp PlayOrderRamp::Build(const std::function<int(int)>& mapAt, const std::vector<int>& balls,
                                   const std::map<int, int>& ownMaps) {
  PlayOrderRamp ramp;
  std::vector<bool> met(balls.size(), false);
  size_t distinct = 0;
  // The map is ordered by key, so its last entry holds the highest level index. With no own maps,
  // -1 makes the second half of the loop condition false from the start.
  const int lastOwn = ownMaps.empty() ? -1 : ownMaps.rbegin()->first;
  for (int index = 0; index < kMaxIndexes && (distinct < balls.size() || index <= lastOwn); ++index) {
    const int map = mapAt(index);
    if (map < 0 || map >= static_cast<int>(balls.size())) break;
    RampLevel level;
    level.index = index;
    level.mapId = map;
    level.firstVisit = !met[static_cast<size_t>(map)];
    level.balls = balls[static_cast<size_t>(map)];
    // An own map replaces the count only on a later visit; an entry for a level where the map id
    // is first met is ignored, so that level keeps the count from balls.
    if (auto own = ownMaps.find(index); own != ownMaps.end() && !level.firstVisit) {
      level.ownMap = true;
      level.balls = own->second;
    }
    if (level.firstVisit) {
      met[static_cast<size_t>(map)] = true;
      ++distinct;
    }
    ramp.levels.push_back(level);
  }
  const int n = static_cast<int>(ramp.levels.size());
  std::vector<int> around;
  for (int i = 0; i < n; ++i) {
    around.clear();
    // Near either end the window shrinks instead of wrapping: level 0 is compared with levels 1 to
    // 3 only.
    for (int j = std::max(0, i - kReach); j <= std::min(n - 1, i + kReach); ++j)
      if (j != i) around.push_back(ramp.levels[static_cast<size_t>(j)].balls);
    RampLevel& level = ramp.levels[static_cast<size_t>(i)];
    if (around.empty()) continue;
    std::sort(around.begin(), around.end());
    const size_t mid = around.size() / 2;
    // An even window averages its two middle counts, rounding half up: 10 and 13 give (10 + 13 +
    // 1) / 2 = 12.
    level.neighbourMedian = around.size() % 2 ? around[mid] : (around[mid - 1] + around[mid] + 1) / 2;
    // A median of zero gives ratio 0, which avoids the division and keeps the level out of
    // Spikes().
    level.ratio = level.neighbourMedian > 0 ? level.balls / static_cast<double>(level.neighbourMedian) : 0;
  }
  return ramp;
}

// The pointers refer into levels, so they hold only while this ramp lives and its list is
// unchanged. The limit itself is no spike: 150 balls against a median of 100 gives exactly 1.5 and
// passes.
std::vector<const RampLevel*> PlayOrderRamp::Spikes() const {
  std::vector<const RampLevel*> spikes;
  for (const RampLevel& level : levels)
    if ((level.firstVisit || level.ownMap) && level.ratio > kMaxFirstVisitRatio) spikes.push_back(&level);
  return spikes;
}

std::string PlayOrderRamp::Table() const {
  std::string text = "index map visit balls around ratio\n";
  for (const RampLevel& l : levels)
    text += fmt::format("{} {} {} {} {} {:.2f}\n", l.index, l.mapId,
                        l.firstVisit ? "first"
                        : l.ownMap   ? "own"
                                     : "again",
                        l.balls, l.neighbourMedian, l.ratio);
  return text;
}
