// Blocking analysis: a waiting car leaves along its forward axis, and every car whose footprint
// touches that corridor must leave first. Corner points are cached per car identity; the order
// of neighbours by distance and the set of blockers are found once per car and reused while the
// car list stays the same, so reweighing after a move costs a few steps per car.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/log/Log.h"
#include "levelmodel/model/CorridorRule.h"
#include "levelmodel/model/LevelInfo.h"

namespace Varnel {

namespace {

// Positions closer than this (squared) count as the same place.
constexpr float kSamePlaceSqr = 9.99999944e-11f;
// Margin of the box pre-check; far above the rounding of the exact segment test.
constexpr float kBoxMargin = 1e-2f;

CarOutline OutlineOf(const BusInfo& bus) {
  return CarOutline::Of(CarHeading(bus.pos.x, bus.pos.z, bus.rotation.eulerAngles().y), bus.Width, bus.Height);
}

CornerBox BoxAround(std::initializer_list<dg::Vector2> points) {
  CornerBox box{points.begin()->x, points.begin()->x, points.begin()->y, points.begin()->y};
  for (dg::Vector2 p : points) {
    box.minX = std::min(box.minX, p.x);
    box.maxX = std::max(box.maxX, p.x);
    box.minY = std::min(box.minY, p.y);
    box.maxY = std::max(box.maxY, p.y);
  }
  return box;
}

// Whether the boxes around two segments meet (with margin): a cheap necessary condition of
// the segments touching.
bool Touch(dg::Vector2 a, dg::Vector2 b, dg::Vector2 c, dg::Vector2 d) {
  return BoxAround({a, b}).Meets(BoxAround({c, d}), kBoxMargin) && SegmentsTouch({a, b}, {c, d});
}

}  // namespace

int32_t SaturatingAdd(int32_t a, int32_t b) {
  int64_t s = static_cast<int64_t>(a) + b;
  return static_cast<int32_t>(std::clamp<int64_t>(s, INT32_MIN, INT32_MAX));
}

bool LevelInfo::IsListed(const BusInfo& bus) const {
  return bus.levelIndex >= 0 && static_cast<size_t>(bus.levelIndex) < carInfoList.size() &&
         carInfoList[static_cast<size_t>(bus.levelIndex)] == &bus;
}

CarCorners& LevelInfo::CornersOf(const BusInfo& bus) {
  if (IsListed(bus)) {
    PathCache& cache = pathCache_[static_cast<size_t>(bus.levelIndex)];
    if (!cache.corners) cache.corners = &carMap[bus.UUID];
    return *cache.corners;
  }
  return carMap[bus.UUID];
}

void LevelInfo::EnsureCorridor(CarCorners& c, const BusInfo& bus) const {
  if (c.corridorBox) return;
  const CarOutline o = OutlineOf(bus);
  if (!c.a1) c.a1 = o.leftSide.from;
  if (!c.a2) c.a2 = o.leftSide.to;
  if (!c.b1) {
    c.b1 = o.rightSide.from;
    c.b2 = o.rightSide.to;
  }
  c.corridorBox = BoxAround({*c.a1, *c.a2, *c.b1, *c.b2});
}

void LevelInfo::EnsureFront(CarCorners& c, const BusInfo& bus) const {
  if (c.frontBox) return;
  const CarOutline o = OutlineOf(bus);
  if (!c.a1) c.a1 = o.ownSide.from;
  if (!c.elementA2) c.elementA2 = o.ownSide.to;
  if (!c.elementC1) {
    c.elementC1 = o.front.from;
    c.elementC2 = o.front.to;
  }
  c.frontBox = BoxAround({*c.a1, *c.elementA2, *c.elementC1, *c.elementC2});
}

bool LevelInfo::Blocks(const CarCorners& own, const CarCorners& o) const {
  if (!own.corridorBox->Meets(*o.frontBox, kBoxMargin)) return false;
  // Either corridor side touching the other car's -X side or its widened front edge.
  return Touch(*own.a1, *own.a2, *o.a1, *o.elementA2) || Touch(*own.b1, *own.b2, *o.a1, *o.elementA2) ||
         Touch(*own.a1, *own.a2, *o.elementC1, *o.elementC2) || Touch(*own.b1, *own.b2, *o.elementC1, *o.elementC2);
}

const std::vector<int32_t>& LevelInfo::NeighboursOf(const BusInfo& t) {
  PathCache& cache = pathCache_[static_cast<size_t>(t.levelIndex)];
  if (cache.sortedForCount == carInfoList.size()) return cache.byDistance;
  // Identities and positions never change, so those two exclusions and the order are made
  // once; the state of the cars is checked at every walk. Ties keep list order.
  std::vector<std::pair<float, int32_t>>& keyed = keyedScratch_;
  keyed.clear();
  dg::Vector3 from(t.pos.x, t.pos.y, 0);
  for (size_t i = 0; i < carInfoList.size(); ++i) {
    const BusInfo* o = carInfoList[i];
    if (pathCache_[i].uuidId == cache.uuidId) continue;
    if ((t.pos - o->pos).sqrMagnitude() < kSamePlaceSqr) continue;
    keyed.emplace_back(dg::Vector3::Distance(from, o->pos), static_cast<int32_t>(i));
  }
  std::sort(keyed.begin(), keyed.end());
  cache.byDistance.clear();
  for (const auto& k : keyed) cache.byDistance.push_back(k.second);
  cache.sortedForCount = carInfoList.size();
  return cache.byDistance;
}

void LevelInfo::CollectOthersByDistance(const BusInfo& t, std::vector<BusInfo*>& out) {
  out.clear();
  auto waiting = [](const BusInfo* o) { return o->State == BusState::Idle && o->IsAcitve && !o->IsTransportCar; };
  if (IsListed(t)) {
    for (int32_t i : NeighboursOf(t)) {
      BusInfo* o = carInfoList[static_cast<size_t>(i)];
      if (waiting(o)) out.push_back(o);
    }
    return;
  }
  // A car of no level: the same rule without the cached order.
  dg::Vector3 from(t.pos.x, t.pos.y, 0);
  for (BusInfo* o : carInfoList)
    if (o->UUID != t.UUID && waiting(o) && (t.pos - o->pos).sqrMagnitude() >= kSamePlaceSqr) out.push_back(o);
  std::stable_sort(out.begin(), out.end(), [&](const BusInfo* a, const BusInfo* b) {
    return dg::Vector3::Distance(from, a->pos) < dg::Vector3::Distance(from, b->pos);
  });
}

std::vector<BusInfo*> LevelInfo::GetOtherCarsByDistance(const BusInfo& t) {
  std::vector<BusInfo*> out;
  CollectOthersByDistance(t, out);
  return out;
}

int32_t LevelInfo::GetPath(BusInfo& busInfo) {
  if (busInfo.State != BusState::Idle || !busInfo.IsAcitve) return 1;
  if (busInfo.Path != 0) return busInfo.Path;

  CarCorners& own = CornersOf(busInfo);
  EnsureCorridor(own, busInfo);

  PathCache* cache = IsListed(busInfo) ? &pathCache_[static_cast<size_t>(busInfo.levelIndex)] : nullptr;
  int32_t sum = 1;
  evaluating_.push_back(&busInfo);
  if (cache && cache->blockersForCount == carInfoList.size()) {
    for (int32_t i : cache->blockers) {
      BusInfo* o = carInfoList[static_cast<size_t>(i)];
      if (o->State == BusState::Idle && o->IsAcitve && !o->IsTransportCar) AddBlocker(*o, sum);
    }
  } else {
    size_t depth = evaluating_.size() - 1;
    if (othersScratch_.size() <= depth) othersScratch_.emplace_back();
    std::vector<BusInfo*>& others = othersScratch_[depth];
    CollectOthersByDistance(busInfo, others);
    if (cache) cache->blockers.clear();
    for (BusInfo* o : others) {
      CarCorners& oc = CornersOf(*o);
      EnsureFront(oc, *o);
      if (!Blocks(own, oc)) continue;
      if (cache) cache->blockers.push_back(o->levelIndex);
      AddBlocker(*o, sum);
    }
    if (cache) cache->blockersForCount = carInfoList.size();
  }
  evaluating_.pop_back();
  busInfo.Path = sum;
  return sum;
}

void LevelInfo::AddBlocker(BusInfo& o, int32_t& sum) {
  if (o.Path != 0) {
    sum = SaturatingAdd(sum, o.Path);
  } else if (std::find(evaluating_.begin(), evaluating_.end(), &o) != evaluating_.end()) {
    // The blocker waits for this car in turn: counting it would never end.
    ReportCycle(o);
  } else {
    sum = SaturatingAdd(sum, GetPath(o));
  }
}

void LevelInfo::ReportCycle(const BusInfo& blocker) {
  // Once per level, naming a few cars of the first cycle: a crowded map has a cycle at nearly
  // every car, and naming each of them cost more than the level itself.
  if (cycleReported_) return;
  cycleReported_ = true;
  constexpr size_t kNamed = 8;
  auto from = std::find(evaluating_.begin(), evaluating_.end(), &blocker);
  const size_t length = static_cast<size_t>(evaluating_.end() - from);
  std::string chain;
  for (size_t i = 0; i < std::min(length, kNamed); ++i) chain += from[static_cast<std::ptrdiff_t>(i)]->UUID + " -> ";
  chain += length > kNamed ? fmt::format("... ({} cars)", length) : blocker.UUID;
  dg::Log::Error(
      fmt::format("Level {}: cars block each other in a cycle ({}); the car already being measured "
                  "counts as not blocking (further cycles of this level are not reported)",
                  LevelID, chain));
}

}  // namespace Varnel
