// A basket's rectangle on the ground plane: centre (x, z), heading about Y in degrees, half
// extents across (local X) and along (local Z), plus its root height.
#pragma once

#include <array>

#include "levelmodel/map/BasketArrangeData.h"

namespace levelgen {

struct Point2 {
  double x = 0, z = 0;
};

struct Footprint {
  double cx = 0, cz = 0, y = 0;
  double heading = 0;  // degrees; local +Z points along (sin, cos)
  double halfW = 0.35, halfL = 0.35;

  static Footprint Of(const BasketArrangeData& basket);

  Point2 ToWorld(double lx, double lz) const;
  Point2 ToLocal(const Point2& w) const;
  Point2 Forward() const;
  // Corners, counter-clockwise in local terms, grown by `margin` on every side.
  std::array<Point2, 4> Corners(double margin = 0) const;
};

// Whether two footprints (each grown by `margin`) overlap with positive area.
bool Overlaps(const Footprint& a, const Footprint& b, double margin = 0);
// Area of the intersection of two footprints.
double OverlapArea(const Footprint& a, const Footprint& b);
// Whether segment p-q touches the box [x0, x1] × [z0, z1].
bool SegmentTouchesBox(Point2 p, Point2 q, double x0, double x1, double z0, double z1);
// Whether a convex quad touches the box [x0, x1] × [z0, z1].
bool QuadTouchesBox(const std::array<Point2, 4>& quad, double x0, double x1, double z0, double z1);

}  // namespace levelgen
