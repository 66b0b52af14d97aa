// The geometry of a path move: waypoints joined by straight segments or a Catmull-Rom curve,
// with an arc-length table so that progress moves at constant speed.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Vector3.h"

namespace dg {

enum class PathType { Linear, CatmullRom };

class TweenPath {
 public:
  // Rebuilds from `start` through `points`. `resolution` is the number of samples per curved
  // segment (at least 1). Reuses its buffers, so a warm path allocates nothing.
  void Build(const Vector3& start, std::span<const Vector3> points, PathType type, int resolution);
  void Clear();

  float length() const { return length_; }
  // The point at fraction `f` (0..1, clamped) of the path's length.
  Vector3 PointAt(float f) const;
  // Unit direction of travel at fraction `f`.
  Vector3 DirectionAt(float f) const;

  // Length of the path from `start` through `points`, without building one.
  static float Measure(const Vector3& start, std::span<const Vector3> points, PathType type, int resolution);

 private:
  Vector3 Evaluate(int segment, float u) const;
  // Segment and local parameter at a travelled distance.
  void Locate(float distance, int& segment, float& u) const;
  const Vector3& Wp(int i) const;

  std::vector<Vector3> wp_;
  std::vector<float> cum_;  // cumulative length at each sample; samples_ per segment
  PathType type_ = PathType::Linear;
  int samples_ = 1;
  float length_ = 0;
  Vector3 before_, after_;  // phantom control points beyond both ends
};

}  // namespace dg
