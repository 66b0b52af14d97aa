// The level model's blocking rule on its own: a waiting car's corridor (its two sides running
// from its rear corners straight ahead) touching another car's -X side or widened front edge.
// The level tools ask the same rule with a margin, so no pair they accept hangs on rounding.
#pragma once

#include "engine/math/Vector2.h"

namespace Varnel {

inline constexpr float kCorridorLength = 2250.0f;
inline constexpr float kFrontWidening = 0.05f;

// Turns local footprint offsets into world (x, z) by a heading about the vertical axis.
struct CarHeading {
  float px, pz, c, s;
  CarHeading(float x, float z, float degrees);
  dg::Vector2 operator()(float x, float z) const { return {px + x * c + z * s, pz - x * s + z * c}; }
};

struct Segment {
  dg::Vector2 from, to;
};

// The four segments of a car the rule looks at.
struct CarOutline {
  Segment leftSide;   // corridor side from the -X rear corner
  Segment rightSide;  // corridor side from the +X rear corner
  Segment ownSide;    // the car's own -X side, rear to front
  Segment front;      // the front edge, widened at both ends
  static CarOutline Of(const CarHeading& h, float width, float length);
};

// Whether two segments touch. Margin 0 is the exact test; a positive margin also counts
// segments that come within it of each other; a negative one counts only crossings that stay
// crossings while every end point moves by less than it.
bool SegmentsTouch(const Segment& p, const Segment& q, float margin = 0);

// Whether a car whose corridor sides are `left` and `right` waits for a car with the given -X
// side and front edge.
bool CorridorMeets(const Segment& left, const Segment& right, const Segment& otherSide, const Segment& otherFront,
                   float margin = 0);
inline bool CorridorMeets(const CarOutline& own, const CarOutline& other, float margin = 0) {
  return CorridorMeets(own.leftSide, own.rightSide, other.ownSide, other.front, margin);
}

}  // namespace Varnel
