// Seeded placement of baskets, parks and the conveyor.
#include "core/MapGenerator.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/BattleRays.h"
#include "core/BlockGraph.h"
#include "core/BoardLayout.h"
#include "core/Footprint.h"
#include "core/PileRegion.h"
#include "core/Rng.h"
#include "core/Sites.h"
#include "levelmodel/map/BattleLayout.h"

namespace levelgen {

namespace {

// Builds a board by drawing random places and keeping those that pass a chain of tests; a board
// that gets stuck is dropped and another is started from a new seed. GenerateMap goes through the
// regions and attempts, Board::Build places the conveyor, the parks with their targets, the ground
// baskets and then the stacked ones, and ToMap sorts the result. Baskets enter through TryAdd,
// which keeps baskets_, fps_ and both graphs in step, so that one index means the same basket in
// all of them. Map id 0 gets a fixed map instead.
constexpr int kBoardAttempts = 60;
constexpr int kPlacementTries = 400;
constexpr double kGap = 0.08;  // air between baskets on one height
constexpr double kGrid = 0.05;
constexpr double kMaxDepth = 100000;
constexpr double kAreaPerBasket = 2.6;  // board area a pile takes per basket, gaps included
constexpr double kParkCone = 15.0;

// Rounds to the nearest grid step: 1.03 is 20.6 steps, which becomes 21 and so 1.05.
double Snap(double v) { return std::round(v / kGrid) * kGrid; }

struct Park {
  BaseArrangeData data;
  // Index into baskets_, or -1 while the target is still being tried. TryAdd skips the cone test
  // for a park at -1, since there is no target distance to compare with yet.
  int target = -1;
};

class Board {
 public:
  Board(const MapPlan& plan, const PileRegion& region, Rng& rng) : plan_(plan), region_(region), rng_(rng) {}

  bool Build(std::string* why) {
    if (plan_.baskets < 1 || plan_.baskets > static_cast<int>(LayerTypeData::kMaxBaskets))
      return Fail(why, "a map holds 1 to " + std::to_string(LayerTypeData::kMaxBaskets) + " baskets");
    // Written as a negated range so that NaN is refused too.
    if (!(plan_.stackShare >= 0 && plan_.stackShare <= 1)) return Fail(why, "the stacked share must lie in 0..1");
    // Rounds to the nearest whole basket: 10 baskets with a share of 0.25 give 3 stacked and 7 on
    // the ground.
    const int stacked = static_cast<int>(std::lround(plan_.baskets * plan_.stackShare));
    const int ground = plan_.baskets - stacked;
    // Stacked baskets lie on others: without one on the ground there is nothing to lie on.
    if (ground < 1) return Fail(why, "no basket would stand on the ground; lower the stacked share");
    if (plan_.conveyor) PlaceConveyor();
    for (int j = 0; j < plan_.parks; ++j)
      if (!PlacePark()) return Fail(why, "no room for park " + std::to_string(j));
    // The targets placed with the parks already count as ground baskets. With 7 wanted and 2
    // parks, this loop adds 5.
    while (static_cast<int>(baskets_.size()) < ground)
      if (!PlaceGround()) return Fail(why, "ground full at " + std::to_string(baskets_.size()) + " baskets");
    for (int placed = 0; placed < stacked; ++placed)
      if (!PlaceStacked()) return Fail(why, "no support for stacked basket " + std::to_string(placed));
    if (FreeCount() < plan_.MinFree()) return Fail(why, "too few free baskets");
    return true;
  }

  LayerTypeData ToMap() const {
    // Map order: front rows first, ground before upper layers, then left to right.
    std::vector<int> order(baskets_.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    // Sorting indices leaves baskets_ and fps_ in place, which the graphs and park targets refer
    // to by position. Heights can be compared exactly because baskets of one layer get their y
    // from the same product.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
      const auto &fa = fps_[static_cast<size_t>(a)], &fb = fps_[static_cast<size_t>(b)];
      if (fa.y != fb.y) return fa.y < fb.y;
      if (fa.cz != fb.cz) return fa.cz > fb.cz;
      return fa.cx < fb.cx;
    });
    LayerTypeData map;
    for (int i : order) map.BasketTypeList.push_back(baskets_[static_cast<size_t>(i)]);
    for (const Park& p : parks_) map.ParkingDataList.push_back(p.data);
    map.ConveyerData = conveyor_;
    return map;
  }

 private:
  static bool Fail(std::string* why, std::string text) {
    if (why) *why = std::move(text);
    return false;
  }

  ScaleType RandomSize() {
    // One draw is split into stretches. With shares of 0.3 small and 0.2 large, 0.1 gives Small,
    // 0.4 Large and 0.7 Medium.
    const double u = rng_.Unit();
    if (u < plan_.smallShare) return ScaleType::Small;
    if (u < plan_.smallShare + plan_.largeShare) return ScaleType::Large;
    return ScaleType::Medium;
  }

  float RandomHeading() {
    const double u = rng_.Unit();
    if (u < plan_.backShare) return 180;
    if (u < plan_.backShare + plan_.turnShare) return rng_.Chance(0.5) ? 90.0f : 270.0f;
    return 0;
  }

  static BasketArrangeData Basket(double x, double y, double z, float heading, ScaleType size) {
    BasketArrangeData b;
    // Snapping can move a basket by up to 0.025 on x and z, so the tests must run on the finished
    // basket and not on the position that was drawn.
    b.Pos = {static_cast<float>(Snap(x)), static_cast<float>(y), static_cast<float>(Snap(z))};
    b.Scale = {1, 1, 1};
    b.RotationY = heading;
    b.ScaleType = size;
    return b;
  }

  void PlaceConveyor() {
    BaseArrangeData c;
    c.Pos = {0, 0, static_cast<float>(Sites::ConveyorZ(region_))};
    c.Scale = {1, 1, 1};
    c.RotationY = 90;
    conveyor_ = c;
    // Reserving the area is what keeps parks and baskets off the conveyor. It goes in unchecked
    // because Build calls this before anything else is placed.
    reserved_.push_back(Sites::ConveyorArea(region_));
  }

  bool PlacePark() {
    for (int tries = 0; tries < kPlacementTries; ++tries) {
      const ParkSite site = Sites::RandomParkSite(rng_, region_, plan_.conveyor);
      const Footprint area = Sites::ParkArea(site);
      bool clear = true;
      // Both rectangles are grown, so half the gap on each adds up to the whole gap between them.
      for (const Footprint& r : reserved_) clear = clear && !Overlaps(area, r, kGap / 2);
      for (const Footprint& f : fps_) clear = clear && !Overlaps(area, f, kGap / 2);
      if (!clear) continue;
      const ScaleType size = RandomSize();
      // Distance between the centres of park and target: half the park, the gap, then half the
      // target. A Medium target adds 0.08 + 0.525 = 0.605 to the park's half length.
      const double reach = Sites::kParkHalfLength + kGap + BoardLayout::LengthOf(size) / 2;
      const Point2 fw{std::sin(site.heading * std::numbers::pi / 180), std::cos(site.heading * std::numbers::pi / 180)};
      BasketArrangeData target = Basket(site.x + fw.x * reach, 0, site.z + fw.z * reach, site.heading, size);
      Park park;
      park.data.Pos = {static_cast<float>(site.x), 0, static_cast<float>(site.z)};
      park.data.Scale = {1, 1, 1};
      park.data.RotationY = site.heading;
      if (!ParksLeaveEachOtherFree(park.data)) continue;
      // The park goes in before its target so that TryAdd tests the target against the park's area
      // and solids as well. If the target is refused, both entries are taken back and another site
      // is drawn.
      reserved_.push_back(area);
      parks_.push_back(park);
      if (TryAdd(target, nullptr)) {
        // Commit appends, so the target is the last basket.
        parks_.back().target = static_cast<int>(baskets_.size()) - 1;
        return true;
      }
      reserved_.pop_back();
      parks_.pop_back();
    }
    return false;
  }

  // The baskets a park puts out must not face another park, nor its baskets this one.
  bool ParksLeaveEachOtherFree(const BaseArrangeData& park) const {
    const BattleShapes& shapes = BattleShapes::Default();
    const auto ourSolids = shapes.ParkSolids(park);
    for (const Park& other : parks_) {
      const auto theirSolids = shapes.ParkSolids(other.data);
      for (ScaleType size : {ScaleType::Small, ScaleType::Large}) {
        const BasketArrangeData ours = shapes.ParkBasket(park, size), theirs = shapes.ParkBasket(other.data, size);
        // The margins are tried one by one for the same reason as in TryAdd: a grown solid may
        // swallow the start of a ray and hide a hit.
        for (double m : {-kGraphMargin, 0.0, kGraphMargin}) {
          for (const Solid& s : theirSolids)
            if (RaysMeet(ours, s, m)) return false;
          for (const Solid& s : ourSolids)
            if (RaysMeet(theirs, s, m)) return false;
        }
      }
    }
    return true;
  }

  bool PlaceGround() {
    for (int tries = 0; tries < kPlacementTries; ++tries) {
      const ScaleType size = RandomSize();
      const float heading = RandomHeading();
      double x, z;
      if (!fps_.empty() && rng_.Chance(0.75)) {
        // Next to an existing ground basket, in line with it: piles look tidy.
        const int n = rng_.Below(static_cast<int>(fps_.size()));
        const Footprint& f = fps_[static_cast<size_t>(n)];
        if (f.y != 0) continue;
        const double len = BoardLayout::LengthOf(size) / 2;
        // Half extents along the world axes: at 0 or 180 the length runs along z, at 90 or 270
        // along x.
        const bool alongZ = heading == 0 || heading == 180;
        const double ex = alongZ ? BattleLayout::Exact::kBasketWidth / 2 : len;
        const double ez = alongZ ? len : BattleLayout::Exact::kBasketWidth / 2;
        // The sine test does the same for the neighbour. At heading 90 the sine is 1, so halfL
        // lies along x; comparing with 0.5 leaves room for rounding.
        const double fx = std::abs(std::sin(f.heading * std::numbers::pi / 180)) > 0.5 ? f.halfL : f.halfW;
        const double fz = std::abs(std::sin(f.heading * std::numbers::pi / 180)) > 0.5 ? f.halfW : f.halfL;
        const double gap = kGap + rng_.Range(0, 0.25);
        // Picks a side of the neighbour, with a sideways shift of up to 0.2. Two Medium baskets in
        // line along z end up at least 0.525 + 0.525 + 0.08 = 1.13 apart before snapping; if
        // snapping eats into the gap, TryAdd refuses the place.
        switch (rng_.Below(4)) {
          case 0: x = f.cx + fx + ex + gap, z = f.cz + rng_.Range(-0.2, 0.2); break;
          case 1: x = f.cx - fx - ex - gap, z = f.cz + rng_.Range(-0.2, 0.2); break;
          case 2: x = f.cx + rng_.Range(-0.2, 0.2), z = f.cz + fz + ez + gap; break;
          default: x = f.cx + rng_.Range(-0.2, 0.2), z = f.cz - fz - ez - gap; break;
        }
      } else {
        // Small piles gather in the middle of the board; big ones fill it.
        const double boardW = BattleLayout::Exact::kBoardMaxX - BattleLayout::Exact::kBoardMinX,
                     boardH = BattleLayout::Exact::kBoardMaxZ - BattleLayout::Exact::kBoardMinZ;
        // The rectangle has the wanted area and the board's proportions: 10 baskets ask for 26
        // units. If the region caps the width, the depth grows to make up the area until it is
        // capped too.
        const double area = kAreaPerBasket * plan_.baskets;
        const double w = std::min(region_.Width(), std::sqrt(area * boardW / boardH));
        const double h = std::min(region_.Depth(), area / w);
        // In the board's middle while the patch holds it there, else against the turret row.
        const double midX = (region_.minX + region_.maxX) / 2,
                     midZ = std::min((BattleLayout::Exact::kBoardMinZ + BattleLayout::Exact::kBoardMaxZ) / 2,
                                     region_.maxZ - h / 2);
        x = rng_.Range(midX - w / 2, midX + w / 2);
        z = rng_.Range(midZ - h / 2, midZ + h / 2);
      }
      if (TryAdd(Basket(x, 0, z, heading, size), nullptr)) return true;
    }
    return false;
  }

  bool PlaceStacked() {
    if (fps_.empty()) return false;
    for (int tries = 0; tries < kPlacementTries; ++tries) {
      const int s = rng_.Below(static_cast<int>(fps_.size()));
      const Footprint& support = fps_[static_cast<size_t>(s)];
      // Gets the layer back from the height. Rounding absorbs the float error in y: a support at
      // 0.6 is layer 1, so the new basket goes to layer 2.
      const int layer = static_cast<int>(std::lround(support.y / BoardLayout::kLayerStep)) + 1;
      if (layer > plan_.maxLayer) continue;
      // The centre is drawn inside the support's own rectangle, u along its length and v across
      // it. ToWorld takes the across value first.
      const double u = rng_.Range(-support.halfL, support.halfL);
      const double v = rng_.Range(-support.halfW, support.halfW);
      const Point2 c = support.ToWorld(v, u);
      const float heading = static_cast<float>(90 * rng_.Below(4));
      // TryAdd just checks whether the support pointer is null, and does so before Commit can grow
      // fps_ and move the element it points to.
      if (TryAdd(Basket(c.x, layer * BoardLayout::kLayerStep, c.z, heading, RandomSize()), &support)) return true;
    }
    return false;
  }

  // Adds the basket when the board stays sound with it.
  bool TryAdd(const BasketArrangeData& b, const Footprint* support) {
    // Plain geometry comes first, then the rays and pairs, then the graphs. Nothing is stored
    // until Commit, so the earlier refusals need no undoing; the last check needs the basket in
    // the graphs and uses Rollback.
    const Footprint f = Footprint::Of(b);
    for (const Point2& p : f.Corners())
      if (!region_.Holds(p.x, p.z)) return false;
    for (const Footprint& r : reserved_)
      if (Overlaps(f, r, kGap / 2)) return false;
    // Overlap is added up over the baskets exactly one layer below, so several may carry the new
    // one together. At least 30 percent of its area must be covered: for a Large basket, 0.45
    // times its width.
    double supported = 0;
    for (const Footprint& o : fps_) {
      if (std::abs(o.y - f.y) < 1e-6 && Overlaps(f, o, kGap / 2)) return false;
      if (f.y > 0 && std::abs(f.y - BoardLayout::kLayerStep - o.y) < 1e-6) supported += OverlapArea(f, o);
    }
    if (support && supported < 0.3 * (4 * f.halfW * f.halfL)) return false;

    // Park targets stay the nearest basket in their exit cones.
    for (const Park& p : parks_) {
      if (p.target < 0) continue;
      // A basket in the cone must be more than 0.05 farther away than the target. With the target
      // at 2.0, one at 2.04 is refused.
      if (InCone(p.data, f) && Dist(p.data, f) <= Dist(p.data, fps_[static_cast<size_t>(p.target)]) + 0.05)
        return false;
    }

    // The battle's rays must not meet a park: parks never leave.
    const BattleShapes& shapes = BattleShapes::Default();
    // A ray starting inside a solid does not meet it, so growing a solid can hide a hit: each
    // margin is tried on its own.
    for (const Park& p : parks_)
      for (const Solid& s : shapes.ParkSolids(p.data))
        for (double m : {-kGraphMargin, 0.0, kGraphMargin})
          if (RaysMeet(b, s, m)) return false;
    // Taken before Commit, so this is also the index the new basket will get.
    const int n = static_cast<int>(fps_.size());
    for (int o = 0; o < n; ++o) {
      const BasketArrangeData& ob = baskets_[static_cast<size_t>(o)];
      // No pair sits near a threshold, so the widened graphs are the exact ones and rounding
      // in the game decides nothing.
      if (NearModelThreshold(b, ob, kGraphMargin) || NearModelThreshold(ob, b, kGraphMargin) ||
          NearBattleThreshold(shapes, b, ob, kGraphMargin) || NearBattleThreshold(shapes, ob, b, kGraphMargin))
        return false;
      // On one height the model's corridors and the battle's rays agree.
      if (std::abs(ob.Pos.y - b.Pos.y) < 1e-6 &&
          (ModelBlocks(f, fps_[static_cast<size_t>(o)]) != BattleWaits(shapes, b, ob) ||
           ModelBlocks(fps_[static_cast<size_t>(o)], f) != BattleWaits(shapes, ob, b)))
        return false;
    }
    for (Relation rel : {Relation::Model, Relation::Battle}) {
      BlockGraph& g = rel == Relation::Model ? model_ : battle_;
      std::vector<int> out, in;
      for (int o = 0; o < n; ++o) {
        const BasketArrangeData& ob = baskets_[static_cast<size_t>(o)];
        const bool fo = rel == Relation::Model ? ModelBlocks(f, fps_[static_cast<size_t>(o)])
                                               : BattleWaits(shapes, b, ob, kGraphMargin);
        const bool of = rel == Relation::Model ? ModelBlocks(fps_[static_cast<size_t>(o)], f)
                                               : BattleWaits(shapes, ob, b, kGraphMargin);
        // The first list holds baskets the new one waits for, the second those that would wait for
        // it.
        if (fo) out.push_back(o);
        if (of) in.push_back(o);
      }
      // A cycle closes when something f waits for already waits (maybe indirectly) for
      // something that will wait for f.
      for (int from : out)
        for (int to : in)
          if (from == to || g.Reaches(from, to)) return false;
      // The comparison serves as the index: 1 for the model, 0 for the battle. Commit reads these
      // lists, so it must follow before another basket is tried.
      pendingOut_[rel == Relation::Model] = out;
      pendingIn_[rel == Relation::Model] = in;
    }
    Commit(b, f);
    // Later baskets can only add waiting, so the free ones must still be able to add up.
    const int still = plan_.baskets - static_cast<int>(fps_.size());
    if (MaxDepth() > kMaxDepth || FreeCount() + still < plan_.MinFree()) {
      Rollback();
      return false;
    }
    return true;
  }

  // Appends the basket under the next index everywhere: its own edges as a new node, and that
  // index in the list of each basket that waits for it. Nodes, baskets and footprints must grow
  // together.
  void Commit(const BasketArrangeData& b, const Footprint& f) {
    const int n = static_cast<int>(fps_.size());
    for (Relation rel : {Relation::Model, Relation::Battle}) {
      BlockGraph& g = rel == Relation::Model ? model_ : battle_;
      g.out.push_back(pendingOut_[rel == Relation::Model]);
      for (int o : pendingIn_[rel == Relation::Model]) g.out[static_cast<size_t>(o)].push_back(n);
    }
    baskets_.push_back(b);
    fps_.push_back(f);
  }

  // Undoes the latest Commit and no earlier one. The removed basket has the highest index, so
  // dropping the edges to it leaves the other indices valid.
  void Rollback() {
    const int n = static_cast<int>(fps_.size()) - 1;
    for (BlockGraph* g : {&model_, &battle_}) {
      g->out.pop_back();
      for (auto& edges : g->out) edges.erase(std::remove(edges.begin(), edges.end(), n), edges.end());
    }
    baskets_.pop_back();
    fps_.pop_back();
  }

  double MaxDepth() const {
    // Depth is taken from the model graph alone. It counts shared blockers again on each path, so
    // it can grow far beyond the number of baskets.
    const auto depths = model_.Depths();
    return depths.empty() ? 0 : *std::max_element(depths.begin(), depths.end());
  }

  int FreeCount() const {
    int free = 0;
    // A basket counts as free when it waits for nothing in either graph.
    for (size_t i = 0; i < fps_.size(); ++i) free += model_.out[i].empty() && battle_.out[i].empty();
    return free;
  }

  static bool InCone(const BaseArrangeData& park, const Footprint& f) {
    const double rad = park.RotationY * std::numbers::pi / 180;
    const double fx = std::sin(rad), fz = std::cos(rad);
    const double vx = f.cx - park.Pos.x, vz = f.cz - park.Pos.z;
    const double len = std::hypot(vx, vz);
    // Right at the park there is no direction to measure, so the basket counts as inside the cone.
    if (len < 1e-7) return true;
    // Rounding can push the cosine just past 1, where acos gives NaN; the clamp prevents that. One
    // extra degree makes the tested half angle 16 instead of 15.
    const double cosA = std::clamp((vx * fx + vz * fz) / len, -1.0, 1.0);
    return std::acos(cosA) * 180 / std::numbers::pi <= kParkCone + 1.0;
  }
  static double Dist(const BaseArrangeData& park, const Footprint& f) {
    return std::sqrt((f.cx - park.Pos.x) * (f.cx - park.Pos.x) + (f.y - park.Pos.y) * (f.y - park.Pos.y) +
                     (f.cz - park.Pos.z) * (f.cz - park.Pos.z));
  }

  // Plan, region and generator are held by reference and must outlive the board.
  const MapPlan& plan_;
  const PileRegion& region_;
  Rng& rng_;
  std::vector<BasketArrangeData> baskets_;
  std::vector<Footprint> fps_;
  std::vector<Footprint> reserved_;
  std::vector<Park> parks_;
  std::optional<BaseArrangeData> conveyor_;
  BlockGraph model_, battle_;
  // Edges of the basket being tried, handed from TryAdd to Commit.
  std::vector<int> pendingOut_[2], pendingIn_[2];
};

LayerTypeData Tutorial() {
  // Small, Medium, Medium, Large side by side, all facing the turret row.
  LayerTypeData map;
  const ScaleType sizes[] = {ScaleType::Small, ScaleType::Medium, ScaleType::Medium, ScaleType::Large};
  const float xs[] = {-2.4f, -0.8f, 0.8f, 2.4f};
  for (int i = 0; i < 4; ++i) {
    BasketArrangeData b;
    b.Pos = {xs[i], 0, -5.0f};
    b.Scale = {1, 1, 1};
    b.ScaleType = sizes[i];
    map.BasketTypeList.push_back(b);
  }
  return map;
}

}  // namespace

std::optional<GeneratedMap> GenerateMap(const MapPlan& plan, std::string* error) {
  if (plan.mapId == 0) return GeneratedMap{Tutorial(), 1};
  std::string why;
  int attempts = 0;
  for (const PileRegion& region : PileRegion::Ladder()) {
    // The seed sequence restarts for each region, so every region tries the same seeds and a plan
    // keeps giving the same map.
    Rng seeds(plan.seed);
    for (int attempt = 1; attempt <= kBoardAttempts; ++attempt) {
      // Each board gets its own generator, so how many numbers a failed board used has no effect
      // on the next one.
      Rng rng(seeds.Next());
      Board board(plan, region, rng);
      ++attempts;
      if (board.Build(&why)) return GeneratedMap{board.ToMap(), attempts};
    }
  }
  // The reason comes from the last board tried, while the count covers the boards of all regions.
  if (error)
    *error = "map " + std::to_string(plan.mapId) + ": " + why + " after " + std::to_string(attempts) + " boards";
  return std::nullopt;
}

}  // namespace levelgen
