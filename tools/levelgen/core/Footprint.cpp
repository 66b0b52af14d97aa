// Rectangle geometry of baskets on the ground plane.
#include "core/Footprint.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "core/BoardLayout.h"
#include "levelmodel/map/BattleLayout.h"

namespace levelgen {

namespace {
// Converts baskets into rotated rectangles and answers overlap, area and touch questions about
// them. Footprint::Of fills in the rectangle, ToWorld and ToLocal move points between its frame
// and the ground plane, and the free functions work on the corners that Corners returns. Clipping
// and inside tests need a known winding, so corners pass through CounterClockwise first. Headings
// stay in degrees and are converted at each use.
constexpr double kDeg = std::numbers::pi / 180.0;

// Positive when b lies to the left of the line from o to a, zero when it lies on that line.
double Cross(Point2 o, Point2 a, Point2 b) { return (a.x - o.x) * (b.z - o.z) - (a.z - o.z) * (b.x - o.x); }

double PolygonArea(const std::vector<Point2>& poly) {
  double a = 0;
  for (size_t i = 0; i < poly.size(); ++i) {
    const Point2& p = poly[i];
    const Point2& q = poly[(i + 1) % poly.size()];
    a += p.x * q.z - q.x * p.z;
  }
  return std::abs(a) / 2;
}

// Keeps the part of `poly` on the left of edge a-b (Sutherland–Hodgman step).
std::vector<Point2> ClipBy(const std::vector<Point2>& poly, Point2 a, Point2 b) {
  std::vector<Point2> out;
  for (size_t i = 0; i < poly.size(); ++i) {
    Point2 p = poly[i], q = poly[(i + 1) % poly.size()];
    double cp = Cross(a, b, p), cq = Cross(a, b, q);
    if (cp >= 0) out.push_back(p);
    if ((cp >= 0) != (cq >= 0)) {
      // The signs differ here, so the divisor is not zero. With cp = 3 and cq = -1 the cut lies at
      // t = 0.75 of the way from p to q.
      double t = cp / (cp - cq);
      out.push_back({p.x + (q.x - p.x) * t, p.z + (q.z - p.z) * t});
    }
  }
  return out;
}

std::vector<Point2> CounterClockwise(const std::array<Point2, 4>& c) {
  std::vector<Point2> v(c.begin(), c.end());
  // The quad is convex, so the turn at one corner gives the winding of the whole.
  if (Cross(v[0], v[1], v[2]) < 0) std::reverse(v.begin(), v.end());
  return v;
}
}  // namespace

Footprint Footprint::Of(const BasketArrangeData& basket) {
  Footprint f;
  f.cx = basket.Pos.x;
  f.cz = basket.Pos.z;
  f.y = basket.Pos.y;
  f.heading = basket.RotationY;
  f.halfW = BattleLayout::Exact::kBasketWidth / 2;
  // The length comes from the size type; the basket's Scale is not read.
  f.halfL = BoardLayout::LengthOf(basket.ScaleType) / 2;
  return f;
}

Point2 Footprint::ToWorld(double lx, double lz) const {
  // At heading 90 the local point (0, 1) lands one unit along world +X. ToLocal applies the
  // opposite rotation after taking off the centre, so the signs of both must change together.
  const double c = std::cos(heading * kDeg), s = std::sin(heading * kDeg);
  return {cx + lx * c + lz * s, cz - lx * s + lz * c};
}

Point2 Footprint::ToLocal(const Point2& w) const {
  const double c = std::cos(heading * kDeg), s = std::sin(heading * kDeg);
  const double dx = w.x - cx, dz = w.z - cz;
  return {dx * c - dz * s, dx * s + dz * c};
}

Point2 Footprint::Forward() const { return {std::sin(heading * kDeg), std::cos(heading * kDeg)}; }

std::array<Point2, 4> Footprint::Corners(double margin) const {
  const double w = halfW + margin, l = halfL + margin;
  return {ToWorld(-w, -l), ToWorld(w, -l), ToWorld(w, l), ToWorld(-w, l)};
}

bool Overlaps(const Footprint& a, const Footprint& b, double margin) {
  // Separating axes of two rectangles: the two axes of each.
  const auto ca = a.Corners(margin), cb = b.Corners(margin);
  for (const Footprint* f : {&a, &b}) {
    const Point2 fw = f->Forward();
    const Point2 axes[2] = {fw, {fw.z, -fw.x}};
    for (const Point2& ax : axes) {
      double amin = 1e18, amax = -1e18, bmin = 1e18, bmax = -1e18;
      for (const Point2& p : ca) {
        double d = p.x * ax.x + p.z * ax.z;
        amin = std::min(amin, d);
        amax = std::max(amax, d);
      }
      for (const Point2& p : cb) {
        double d = p.x * ax.x + p.z * ax.z;
        bmin = std::min(bmin, d);
        bmax = std::max(bmax, d);
      }
      // One axis with a gap proves the rectangles apart. The small slack makes rectangles that
      // merely share an edge count as apart despite rounding.
      if (amax <= bmin + 1e-9 || bmax <= amin + 1e-9) return false;
    }
  }
  return true;
}

double OverlapArea(const Footprint& a, const Footprint& b) {
  std::vector<Point2> poly = CounterClockwise(a.Corners());
  const std::vector<Point2> clip = CounterClockwise(b.Corners());
  // Cutting one rectangle by each edge of the other leaves their intersection; the loop stops
  // early once nothing is left.
  for (size_t i = 0; i < clip.size() && !poly.empty(); ++i) poly = ClipBy(poly, clip[i], clip[(i + 1) % clip.size()]);
  return poly.size() < 3 ? 0 : PolygonArea(poly);
}

bool SegmentTouchesBox(Point2 p, Point2 q, double x0, double x1, double z0, double z1) {
  // Liang–Barsky clipping of the segment against the box.
  double t0 = 0, t1 = 1;
  const double dx = q.x - p.x, dz = q.z - p.z;
  const double pk[4] = {-dx, dx, -dz, dz};
  const double qk[4] = {p.x - x0, x1 - p.x, p.z - z0, z1 - p.z};
  for (int i = 0; i < 4; ++i) {
    // The segment runs parallel to this side, so it misses when it starts beyond it and is
    // otherwise not limited by it.
    if (pk[i] == 0) {
      if (qk[i] < 0) return false;
      continue;
    }
    const double t = qk[i] / pk[i];
    // Negative means entering, positive leaving. From (-1, 0) to (3, 0) against the box 0 to 1 on
    // both axes, t0 becomes 0.25 and t1 0.5, so it touches.
    if (pk[i] < 0) t0 = std::max(t0, t);
    else t1 = std::min(t1, t);
    if (t0 > t1) return false;
  }
  return true;
}

bool QuadTouchesBox(const std::array<Point2, 4>& quad, double x0, double x1, double z0, double z1) {
  for (size_t i = 0; i < 4; ++i)
    if (SegmentTouchesBox(quad[i], quad[(i + 1) % 4], x0, x1, z0, z1)) return true;
  // No edge touches: either the box lies inside the quad or they are apart.
  const Point2 c{(x0 + x1) / 2, (z0 + z1) / 2};
  bool inside = true;
  const auto poly = CounterClockwise(quad);
  for (size_t i = 0; i < 4; ++i)
    if (Cross(poly[i], poly[(i + 1) % 4], c) < 0) inside = false;
  return inside;
}

}  // namespace levelgen
