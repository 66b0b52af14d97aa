// The difficulty curve of the shipped maps.
#include "core/MapPlan.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "progression/level/LevelMgr.h"

namespace levelgen {

namespace {
constexpr int kMaps = LevelMgr::kMapCount;
constexpr uint64_t kSeedBase = 52000;
// Maps whose layout from the base seed could not be cleared reliably by a fair player (the
// autoplay bot, in all its playing styles) take another seed; their plan is unchanged. Maps 65
// and 67 buried the colours the chain asks for first under stacks and long blocking chains, so
// the slots filled with colours the road did not want and the bot needed three or four tries.
// Maps 64 and 67 (on their current plans) lost nearly every careless game, far below their
// neighbours.
// Map 53, a conveyor map, lost nearly every careless game among neighbours won one time in two.
// Map 40, the peak at index 34, made the expert lose its first try; map 62, the peak at 69, too,
// and lost nearly every careless game. Map 32 was won by every careless player among harder levels.
constexpr std::pair<int, uint64_t> kSeedOverrides[] = {{32, 72032}, {40, 62040}, {50, 75050}, {53, 63053},
                                                       {62, 70062}, {64, 84064}, {65, 77065}, {67, 83067}};

bool IsParkMap(int mapId) {
  const auto& parks = LevelMgr::Instance().parkLevelList;
  return std::find(parks.begin(), parks.end(), mapId) != parks.end();
}

int Round(double v) { return static_cast<int>(std::lround(v)); }

// The ranks from which colours and ranges rise to a careless player's first losses, and to
// one loss in five or so.
constexpr int kFirstLossRank = 10;
constexpr int kFiveColourRank = 10;
constexpr int kSixColourRank = 12;
constexpr int kOneRangeRank = 30;
// Past the knee the load grows far more slowly than the rank: careless play should stay
// possible on the last maps, about every other game.
constexpr double kLoadKnee = 20;
constexpr double kMidLoadSlope = 0.85;
// From here the load grows slower still: the last bands hold about one win in two.
constexpr double kLateKnee = 40;
constexpr double kLateLoadSlope = 0.45;

// Boss levels from this index are the curve's peaks (earlier bands are too easy to hold one),
// harder by their content: more colours, more stacking, fewer free baskets.
constexpr int kFirstPeakIndex = 34;
constexpr int kPeakExtraColours = 2;
constexpr int kPeakMostColours = 7;
constexpr double kPeakExtraStack = 0.1;
constexpr double kPeakFreeScale = 0.6;
constexpr int kPeakExtraRanks = 8;
// The level after a peak weighs as a map this many ranks earlier.
constexpr double kBreatherRanks = 15;
// From the first losses to the late knee fewer baskets are free at the start, the first maps
// with few baskets the most.
constexpr double kEarlyFreeCut = 0.3;
constexpr double kEarlyStack = 0.15;
constexpr double kMidFreeCut = 0.1;
// Later visits up to this level index get maps of their own.
constexpr int kLastPlannedLevel = 99;
// The newest maps a player meets from index 81 on are the last ones; the visits there weigh as
// the last of them, so the curve holds on after the walk through the maps starts over.
constexpr int kVisitMostRank = 69;
constexpr double kReturnParkShare = 0.5;
constexpr uint64_t kVisitSeedBase = 91000;
// Visits whose map from the base seed missed the targets: the peak at 79 made the expert lose
// its first try.
constexpr std::pair<int, uint64_t> kVisitSeedOverrides[] = {{79, 94079}};
// More colours than this jam a careless player's slots nearly every game.
constexpr int kMostColours = 6;

// The rank whose load a map carries (baskets, colours, stacking, free share).
double LoadRank(int rank) {
  if (rank <= kLoadKnee) return rank;
  const double mid = kLoadKnee + (std::min<double>(rank, kLateKnee) - kLoadKnee) * kMidLoadSlope;
  return rank <= kLateKnee ? mid : mid + (rank - kLateKnee) * kLateLoadSlope;
}
}  // namespace

const int kShippedMaps = kMaps;

int MapAtLevelIndex(int index) { return LevelMgr::Instance().GetLevel(LevelMgr::ChangeLevel(index)); }

int MapPlan::MinFree() const { return std::max(2, Round(baskets * freeShare)); }

std::vector<int> MeetingOrder() {
  std::vector<int> order;
  std::vector<bool> met(kMaps, false);
  for (int index = 0; static_cast<int>(order.size()) < kMaps && index < 100000; ++index) {
    const int map = MapAtLevelIndex(index);
    if (map >= 0 && map < kMaps && !met[static_cast<size_t>(map)]) {
      met[static_cast<size_t>(map)] = true;
      order.push_back(map);
    }
  }
  return order;
}

namespace {
// The first level index at which a map is played.
int FirstIndex(int mapId) {
  for (int index = 0; index < 400; ++index)
    if (MapAtLevelIndex(index) == mapId) return index;
  return -1;
}

// A map on the curve at `rank` (the rank of the levels around where it is played), played at
// level index `index`.
MapPlan Planned(int mapId, int rank, int index, uint64_t seed) {
  MapPlan p;
  p.mapId = mapId;
  p.rank = rank;
  p.seed = seed;
  if (mapId == 0 && index == 0) {
    // The tutorial: four baskets side by side, all free.
    p.baskets = 4;
    p.colours = 4;
    p.freeShare = 1.0;
    return p;
  }
  const bool boss = IsPeakIndex(index);
  const bool breather = IsRestIndex(index);
  if (boss) p.rank = std::min(kMaps - 1, p.rank + kPeakExtraRanks);
  // The level after a peak carries a lighter load: a player who just fought a boss gets a rest.
  const double load = std::max(0.0, LoadRank(p.rank) - (breather ? kBreatherRanks : 0));
  const double d = load / static_cast<double>(kMaps - 1);
  p.baskets = std::clamp(Round(6 + 54 * std::pow(d, 1.1)), 6, 60);
  p.colours = std::clamp(2 + Round(6 * d), 2, kMostColours);
  // From the second dozen a careless player should meet a first loss now and then.
  if (p.rank >= kFirstLossRank && !breather)
    p.colours = std::max(p.colours, p.rank >= kSixColourRank && p.rank < kOneRangeRank ? 6
                                    : p.rank >= kFiveColourRank                        ? 5
                                                                                       : 4);
  // Few baskets hold few colours; past the first losses a colour may have two baskets only.
  p.colours = std::min(p.colours, std::max(2, p.baskets / (p.rank >= kFirstLossRank ? 2 : 3)));
  p.colourRanges = p.rank < kFirstLossRank ? 1 : d < 0.7 ? 2 : 3;
  // Up to the late knee every basket may take any colour: a careless player's slots fill with
  // colours the road does not ask for yet.
  if (p.rank >= kFirstLossRank && p.rank < kOneRangeRank) p.colourRanges = 1;
  if (p.colours < p.colourRanges + 2) p.colourRanges = 1;
  // Stacking follows the rank itself: a basket lying on another shows its sides over the ones
  // in front, and it is what late maps grow in while their load rises slowly.
  const double stackRank = breather ? load : p.rank;
  p.stackShare = stackRank < 6 ? 0.0 : 0.35 * std::pow((stackRank - 6) / double(kMaps - 7), 0.8);
  p.maxLayer = p.stackShare == 0 ? 0 : stackRank >= 40 ? 2 : 1;
  p.turnShare = p.rank < 3 ? 0.0 : 0.45 * std::min(1.0, d * 1.5);
  p.backShare = p.rank < 20 ? 0.0 : 0.15 * d;
  p.smallShare = 0.4 - 0.15 * d;
  p.largeShare = 0.2 + 0.15 * d;
  p.freeShare = std::max(0.12, 0.7 - 0.6 * d);
  if (p.rank >= kFirstLossRank && !breather)
    p.freeShare -= p.rank < kLoadKnee ? kEarlyFreeCut : p.rank < kOneRangeRank ? kMidFreeCut : 0;
  // Small early boards jam a careless player only when some baskets wait under others.
  if (p.rank >= kFirstLossRank && p.rank < kLoadKnee && !breather) p.stackShare = std::max(p.stackShare, kEarlyStack);
  if (boss) {
    // A peak is harder by its content: one more colour, more stacking, fewer free baskets.
    p.colours = std::min(kPeakMostColours, p.colours + kPeakExtraColours);
    p.colourRanges = std::max(p.colourRanges, 2);
    p.stackShare = std::min(0.6, p.stackShare + kPeakExtraStack);
    p.maxLayer = 2;
    p.freeShare *= kPeakFreeScale;
  }
  if (IsParkMap(mapId)) {
    p.parks = d < 0.25 ? 1 : d < 0.6 ? 2 : 3;
    p.parkCars = 2 + Round(2 * d);
    // The parks' baskets bring balls too: the pile is smaller by as many baskets. On a return
    // they count half: parks come out of the pile and ease a careless player's jams, and the
    // return should weigh as the new maps around it.
    const double share = index == FirstIndex(mapId) ? 1.0 : kReturnParkShare;
    p.baskets = std::max(6, p.baskets - Round(share * p.parks * p.parkCars));
  } else if (p.rank >= 45 && p.rank % 3 == 0 && index == FirstIndex(mapId)) {
    p.conveyor = true;
    p.conveyorCars = 3 + Round(2 * d);
    // Its baskets come on top of the pile, not out of it: they count against the pile twice
    // over, and more of the pile is free.
    p.baskets = std::max(6, p.baskets - 2 * p.conveyorCars);
    p.freeShare += 0.1;
  }
  return p;
}
}  // namespace

bool IsBossIndex(int index) { return (index + 1) % 5 == 0; }
bool IsPeakIndex(int index) { return IsBossIndex(index) && index >= kFirstPeakIndex; }
bool IsRestIndex(int index) { return index > kFirstPeakIndex && IsPeakIndex(index - 1); }

MapPlan PlanFor(int mapId) {
  const std::vector<int> order = MeetingOrder();
  const int rank = static_cast<int>(std::find(order.begin(), order.end(), mapId) - order.begin());
  uint64_t seed = kSeedBase + static_cast<uint64_t>(mapId);
  for (const auto& [map, own] : kSeedOverrides)
    if (map == mapId) seed = own;
  return Planned(mapId, rank, FirstIndex(mapId), seed);
}

std::vector<VisitMap> AllVisitMaps() {
  std::vector<VisitMap> visits;
  std::vector<bool> met(kMaps, false);
  int distinct = 0;
  for (int index = 0; index <= kLastPlannedLevel; ++index) {
    const int mapId = MapAtLevelIndex(index);
    if (mapId < 0 || mapId >= kMaps) continue;
    if (!met[static_cast<size_t>(mapId)]) {
      met[static_cast<size_t>(mapId)] = true;
      ++distinct;
      continue;
    }
    // The levels around a later visit are the newest maps met by then.
    const int rank = std::min(kVisitMostRank, distinct);
    uint64_t seed = kVisitSeedBase + static_cast<uint64_t>(index);
    for (const auto& [at, own] : kVisitSeedOverrides)
      if (at == index) seed = own;
    visits.push_back({index, "LevelMap_" + std::to_string(mapId) + "_at" + std::to_string(index),
                      Planned(mapId, rank, index, seed)});
  }
  return visits;
}

std::vector<MapPlan> AllPlans() {
  std::vector<MapPlan> plans;
  for (int id = 0; id < kMaps; ++id) plans.push_back(PlanFor(id));
  return plans;
}

}  // namespace levelgen
