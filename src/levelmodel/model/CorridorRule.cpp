// The corridor rule's geometry, exact and with a margin.
#include "levelmodel/model/CorridorRule.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "levelmodel/util/ToolMgr.h"

namespace Varnel {

namespace {

// Signed distance of `point` from the line through the segment (positive on its left).
float SideOf(dg::Vector2 point, const Segment& s) {
  const dg::Vector2 w = s.to - s.from;
  const float len = std::sqrt(w.x * w.x + w.y * w.y);
  // A segment without length has no line; 0 counts as neither side, so Straddles fails.
  if (len == 0) return 0;
  // Dividing by the length turns the cross product into a distance that can be compared with a
  // clearance.
  return ToolMgr::CrossProduct(w, point - s.from) / len;
}

// Both ends of `p` lie clearly apart on the two sides of `q`'s line.
bool Straddles(const Segment& p, const Segment& q, float clearance) {
  const float a = SideOf(p.from, q), b = SideOf(p.to, q);
  return (a > clearance && b < -clearance) || (a < -clearance && b > clearance);
}

}  // namespace

CarHeading::CarHeading(float x, float z, float degrees) : px(x), pz(z) {
  float rad = degrees * dg::Mathf::Deg2Rad;
  c = std::cos(rad);
  s = std::sin(rad);
}

CarOutline CarOutline::Of(const CarHeading& h, float width, float length) {
  const float hw = width / 2;
  CarOutline o;
  // For width 0.7 and length 1.05 the sides start at x -0.35 and 0.35, z -0.525, and the front
  // spans x 0.40 to -0.40 at z 0.525.
  o.leftSide = {h(-hw, -length / 2), h(-hw, kCorridorLength)};
  o.rightSide = {h(hw, -length / 2), h(hw, kCorridorLength)};
  o.ownSide = {h(-hw, -length / 2), h(-hw, length / 2)};
  o.front = {h(hw + kFrontWidening, length / 2), h(-hw - kFrontWidening, length / 2)};
  return o;
}

bool SegmentsTouch(const Segment& p, const Segment& q, float margin) {
  if (margin == 0) return ToolMgr::IsIntersecting(p.from, p.to, q.from, q.to);
  // Both directions are needed: p may straddle q's line yet pass beyond the end of q.
  if (margin < 0) return Straddles(p, q, -margin) && Straddles(q, p, -margin);
  if (ToolMgr::IsIntersecting(p.from, p.to, q.from, q.to)) return true;
  // Segments that do not cross are closest at an end point of one of them, so four distances are
  // enough.
  const float gap = std::min(
      {ToolMgr::GetPointLineDistance(p.from, q.from, q.to), ToolMgr::GetPointLineDistance(p.to, q.from, q.to),
       ToolMgr::GetPointLineDistance(q.from, p.from, p.to), ToolMgr::GetPointLineDistance(q.to, p.from, p.to)});
  return gap <= margin;
}

bool CorridorMeets(const Segment& left, const Segment& right, const Segment& otherSide, const Segment& otherFront,
                   float margin) {
  // The test is one-way: swapping the two cars can change the answer.
  return SegmentsTouch(left, otherSide, margin) || SegmentsTouch(right, otherSide, margin) ||
         SegmentsTouch(left, otherFront, margin) || SegmentsTouch(right, otherFront, margin);
}

}  // namespace Varnel
