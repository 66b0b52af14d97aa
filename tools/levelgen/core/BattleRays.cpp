// Exit rays, pins and thresholds as the battle sees them: in the battle's floats, where the
// block graph reads the exact lengths.
#include "core/BattleRays.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "core/BlockGraph.h"
#include "core/BoardLayout.h"
#include "engine/assets/AssetDb.h"
#include "levelmodel/map/BattleLayout.h"

namespace levelgen {

namespace {

// The first collider of the named node (depth first), as centre and size; solid ones only
// unless `trigger`.
bool FindCollider(const nlohmann::json& node, const std::string& name, bool trigger, double c[3], double sz[3]) {
  // A node of the right name with no fitting collider does not end the search; its children are
  // still tried. The outputs are written only once a collider fits, so they stay untouched when
  // the result is false.
  if (node.value("name", "") == name && node.contains("components")) {
    for (const auto& comp : node.at("components")) {
      if (comp.value("type", "") != "BoxCollider" || !comp.contains("properties")) continue;
      const auto& p = comp.at("properties");
      if (p.value("isTrigger", false) != trigger) continue;
      // A collider that leaves out its centre or size gets centre 0 and size 1 on each axis.
      for (int i = 0; i < 3; ++i) {
        c[i] = p.contains("center") ? p.at("center").at(static_cast<size_t>(i)).get<double>() : 0.0;
        sz[i] = p.contains("size") ? p.at("size").at(static_cast<size_t>(i)).get<double>() : 1.0;
      }
      return true;
    }
  }
  if (node.contains("children"))
    for (const auto& child : node.at("children"))
      if (FindCollider(child, name, trigger, c, sz)) return true;
  return false;
}

// Both a missing file and a parse failure become nullopt plus a message, so no parse exception
// reaches the caller. The error pointer may be null.
std::optional<nlohmann::json> Prefab(const char* path, std::string* error) {
  auto text = dg::AssetDb::LoadText(path);
  if (!text) {
    if (error) *error = std::string("prefab ") + path + " is missing";
    return std::nullopt;
  }
  try {
    return nlohmann::json::parse(*text);
  } catch (const nlohmann::json::exception& e) {
    if (error) *error = std::string("prefab ") + path + " does not parse: " + e.what();
    return std::nullopt;
  }
}

// Turns centre and full size into half extents on the ground and a bottom and top height. The
// default hut, centred at height 0.6 and 1.2 tall, spans 0 to 1.2.
Solid LocalSolid(const double c[3], const double sz[3]) {
  Solid s;
  s.area.cx = c[0];
  s.area.cz = c[2];
  s.area.halfW = sz[0] / 2;
  s.area.halfL = sz[2] / 2;
  s.y0 = c[1] - sz[1] / 2;
  s.y1 = c[1] + sz[1] / 2;
  return s;
}

// The local frame of a record: its position on the ground and its heading.
Footprint Frame(const BaseArrangeData& at) {
  Footprint f;
  f.cx = at.Pos.x;
  f.cz = at.Pos.z;
  f.heading = at.RotationY;
  return f;
}

// `local` placed by a record's position and heading.
Solid Place(const Solid& local, const BaseArrangeData& at) {
  // Copying keeps the half extents; the centre is turned and moved with the record, and the
  // heading becomes the record's own. Heights only shift by the record's y.
  Solid s = local;
  const Point2 c = Frame(at).ToWorld(local.area.cx, local.area.cz);
  s.area.cx = c.x;
  s.area.cz = c.z;
  s.area.heading = at.RotationY;
  s.area.y = at.Pos.y + local.y0;
  s.y0 = at.Pos.y + local.y0;
  s.y1 = at.Pos.y + local.y1;
  return s;
}

// Tests in the rectangle's own frame, where its sides are axis-aligned. The comparison is strict,
// so with margin 0 a point exactly on the edge is outside.
bool Inside(const Footprint& f, Point2 p, double margin) {
  const Point2 l = f.ToLocal(p);
  return std::abs(l.x) < f.halfW + margin && std::abs(l.z) < f.halfL + margin;
}

}  // namespace

// Built once on first use and then shared, so callers may keep the reference.
const BattleShapes& BattleShapes::Default() {
  static const BattleShapes shapes = [] {
    BattleShapes s;
    const double hc[3] = {0, 0.6, 0}, hs[3] = {0.9, 1.2, 0.9};
    const double ec[3] = {0, 0.5, 0.7}, es[3] = {0.8, 1.0, 0.4};
    s.hut = LocalSolid(hc, hs);
    s.exit = LocalSolid(ec, es);
    return s;
  }();
  return shapes;
}

std::optional<BattleShapes> BattleShapes::Load(std::string* error) {
  BattleShapes s;
  // Both prefabs are read before either is tested, so when both fail the park's message replaces
  // the basket's in error.
  auto box = Prefab("Model/Box/box_blue", error);
  auto park = Prefab("Model/BoxEnter", error);
  if (!box || !park) return std::nullopt;
  double c[3], sz[3], tc[3], tsz[3];
  // The solid and the trigger collider sit under the same node name, and only the isTrigger flag
  // tells them apart.
  if (!FindCollider(*box, "Scale", false, c, sz) || !FindCollider(*box, "Scale", true, tc, tsz)) {
    if (error) *error = "prefab Model/Box/box_blue lacks the collider and trigger of its \"Scale\" body";
    return std::nullopt;
  }
  s.basketW = sz[0];
  s.basketH = sz[1];
  s.basketL = sz[2];
  s.basketY0 = c[1] - sz[1] / 2;
  // The margin is how far the trigger reaches past the solid on one side, measured along the width
  // only: widths of 0.9 and 0.7 give (0.9 - 0.7) / 2 = 0.1.
  s.trigger = (tsz[0] - sz[0]) / 2;
  if (!FindCollider(*park, "hut", false, c, sz)) {
    if (error) *error = "prefab Model/BoxEnter lacks the collider of its \"hut\"";
    return std::nullopt;
  }
  s.hut = LocalSolid(c, sz);
  if (!FindCollider(*park, "ExitArea", false, c, sz)) {
    if (error) *error = "prefab Model/BoxEnter lacks the collider of its \"ExitArea\"";
    return std::nullopt;
  }
  s.exit = LocalSolid(c, sz);
  return s;
}

// The size type stretches only the length along the facing axis; width and height are the same for
// every size.
Solid BattleShapes::BasketSolid(const BasketArrangeData& b) const {
  Solid s;
  s.area.cx = b.Pos.x;
  s.area.cz = b.Pos.z;
  s.area.y = b.Pos.y;
  s.area.heading = b.RotationY;
  s.area.halfW = basketW / 2;
  s.area.halfL = basketL * BattleLayout::StretchOf(b.ScaleType) / 2;
  s.y0 = b.Pos.y + basketY0;
  s.y1 = s.y0 + basketH;
  return s;
}

std::array<Solid, 2> BattleShapes::ParkSolids(const BaseArrangeData& park) const {
  return {Place(hut, park), Place(exit, park)};
}

BasketArrangeData BattleShapes::ParkBasket(const BaseArrangeData& park, ScaleType size) const {
  // BasketEnd stands where the exit area ends, one basket length ahead of the hut's centre.
  const Point2 end = Frame(park).ToWorld(0, 1.05);
  BasketArrangeData b;
  b.Pos = {static_cast<float>(end.x), park.Pos.y, static_cast<float>(end.z)};
  b.Scale = {1, 1, 1};
  b.RotationY = park.RotationY;
  b.ScaleType = size;
  return b;
}

// Casts three parallel rays along t's heading, one from its centre and one offset to each side,
// and stops at the first that hits. The result is one-way: t may meet o while o does not meet t.
bool RaysMeet(const BasketArrangeData& t, const Solid& o, double margin) {
  const double rayY = t.Pos.y + BattleLayout::kRayHeight;
  // The rays are level, so one height comparison rules out obstacles wholly above or below them.
  // Merely touching the bottom or top height is no hit.
  if (rayY <= o.y0 - margin || rayY >= o.y1 + margin) return false;
  const Footprint self = Frame(t);
  Footprint grown = o.area;
  grown.halfW += margin;
  grown.halfL += margin;
  // A negative margin can shrink a small obstacle away entirely, and then nothing is left to hit.
  if (grown.halfW <= 0 || grown.halfL <= 0) return false;
  const double spread = BattleLayout::kRayHalfSpread;
  for (double side : {0.0, -spread, spread}) {
    const Point2 origin = self.ToWorld(side, 0);
    // Only this ray is skipped: with an obstacle covering the centre start but not a side one, the
    // side ray can still hit.
    if (Inside(grown, origin, 0)) continue;  // a ray does not hit what contains its start
    const Point2 end = self.ToWorld(side, BattleLayout::kRayLength);
    // The ray in the obstacle's frame against its rectangle.
    const Point2 a = grown.ToLocal(origin), b = grown.ToLocal(end);
    if (SegmentTouchesBox(a, b, -grown.halfW, grown.halfW, -grown.halfL, grown.halfL)) return true;
  }
  return false;
}

bool PinnedBy(const BattleShapes& s, const BasketArrangeData& t, const BasketArrangeData& o, double margin) {
  // The rise must be strictly greater than the limit, so a basket lying exactly at it does not
  // pin.
  if (o.Pos.y - t.Pos.y <= BattleLayout::kPinRise) return false;
  // The triggers close a vertical gap of less than twice the trigger margin: with 0.1 and a top at
  // 1.2, a basket whose bottom is at 1.3 passes this test and one at 1.5 does not.
  Solid a = s.BasketSolid(t), b = s.BasketSolid(o);
  // Two trigger volumes touch: each collider grown by the trigger margin.
  if (a.y1 + s.trigger + margin <= b.y0 - s.trigger) return false;
  return Overlaps(a.area, b.area, s.trigger + margin / 2);
}

// The same margin goes to both rules, so a positive one makes waiting easier to trigger and a
// negative one harder. NearBattleThreshold relies on this.
bool BattleWaits(const BattleShapes& s, const BasketArrangeData& t, const BasketArrangeData& o, double margin) {
  return PinnedBy(s, t, o, margin) || RaysMeet(t, s.BasketSolid(o), margin);
}

// Asks the rule once with the pair loosened by eps and once tightened; differing answers mean the
// true distance lies within eps of the edge.
bool NearModelThreshold(const BasketArrangeData& t, const BasketArrangeData& o, double eps) {
  const Footprint ft = Footprint::Of(t), fo = Footprint::Of(o);
  return ModelBlocks(ft, fo, eps) != ModelBlocks(ft, fo, -eps);
}

bool NearBattleThreshold(const BattleShapes& s, const BasketArrangeData& t, const BasketArrangeData& o, double eps) {
  const double rise = o.Pos.y - t.Pos.y;
  // The rise limit needs its own test because the margin passed to BattleWaits never shifts it.
  // With a limit of 0.5 and eps 0.01, a rise of 0.505 is reported here, even for baskets far apart
  // on the ground.
  if (std::abs(rise - BattleLayout::kPinRise) < eps) return true;
  return BattleWaits(s, t, o, eps) != BattleWaits(s, t, o, -eps);
}

}  // namespace levelgen
