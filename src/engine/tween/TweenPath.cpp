// Path geometry for path moves: sampling, arc length, points and directions.
#include "engine/tween/TweenPath.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/spline/CatmullRom.h"

namespace dg {

void TweenPath::Clear() {
  // Clearing keeps the vectors' capacity, which lets the next path move in the same pooled state
  // build without allocating.
  wp_.clear();
  cum_.clear();
  length_ = 0;
}

// Curves need one neighbour beyond each end: segment 0 asks for index -1 and the last segment for
// index n, which the phantom points answer.
const Vector3& TweenPath::Wp(int i) const {
  if (i < 0) return before_;
  if (i >= static_cast<int>(wp_.size())) return after_;
  return wp_[static_cast<size_t>(i)];
}

Vector3 TweenPath::Evaluate(int s, float u) const {
  if (type_ == PathType::Linear) return Vector3::LerpUnclamped(Wp(s), Wp(s + 1), u);
  return CatmullRom::Point(Wp(s - 1), Wp(s), Wp(s + 1), Wp(s + 2), u);
}

void TweenPath::Build(const Vector3& start, std::span<const Vector3> points, PathType type, int resolution) {
  type_ = type;
  // One sample measures a straight segment exactly; a curve is approximated by chords, so more
  // samples bring the length closer.
  samples_ = type == PathType::Linear ? 1 : std::max(1, resolution);
  wp_.clear();
  wp_.push_back(start);
  wp_.insert(wp_.end(), points.begin(), points.end());
  size_t n = wp_.size();
  // Phantom ends mirror the neighbour, so the curve leaves and arrives along the end segments.
  before_ = n > 1 ? wp_[0] * 2.0f - wp_[1] : wp_[0];
  // With waypoints at x = 0 and 10, the phantoms lie at -10 and 20.
  after_ = n > 1 ? wp_[n - 1] * 2.0f - wp_[n - 2] : wp_[n - 1];

  cum_.clear();
  // The leading 0 gives the table segments * samples_ + 1 entries, so entry k ends sample step k.
  // Locate depends on this layout.
  cum_.push_back(0);
  float total = 0;
  int segments = static_cast<int>(n) - 1;
  for (int s = 0; s < segments; ++s) {
    Vector3 prev = wp_[static_cast<size_t>(s)];
    for (int k = 1; k <= samples_; ++k) {
      Vector3 p = Evaluate(s, static_cast<float>(k) / static_cast<float>(samples_));
      total += Vector3::Distance(prev, p);
      cum_.push_back(total);
      prev = p;
    }
  }
  length_ = total;
}

float TweenPath::Measure(const Vector3& start, std::span<const Vector3> points, PathType type, int resolution) {
  if (points.empty()) return 0;
  // Gives the waypoints and phantom ends that Build would store, without storing them. `start` is
  // waypoint 0, so waypoint j is points[j - 1]; raw(1) exists because empty input has already
  // returned.
  auto at = [&](int i) -> Vector3 {
    int n = static_cast<int>(points.size()) + 1;
    auto raw = [&](int j) { return j == 0 ? start : points[static_cast<size_t>(j - 1)]; };
    if (i < 0) return raw(0) * 2.0f - raw(1);
    if (i >= n) return raw(n - 1) * 2.0f - raw(n - 2);
    return raw(i);
  };
  int segments = static_cast<int>(points.size());
  float total = 0;
  if (type == PathType::Linear) {
    for (int s = 0; s < segments; ++s) total += Vector3::Distance(at(s), at(s + 1));
    return total;
  }
  int samples = std::max(1, resolution);
  for (int s = 0; s < segments; ++s) {
    Vector3 prev = at(s);
    for (int k = 1; k <= samples; ++k) {
      Vector3 p = CatmullRom::Point(at(s - 1), at(s), at(s + 1), at(s + 2),
                                    static_cast<float>(k) / static_cast<float>(samples));
      total += Vector3::Distance(prev, p);
      prev = p;
    }
  }
  return total;
}

// Turns a distance into a curve parameter by interpolating between two table entries. With
// samples_ = 10, a distance halfway between entries 13 and 14 gives k = 14, segment 1, local 3 and
// u = 0.35.
void TweenPath::Locate(float distance, int& segment, float& u) const {
  // First sample whose cumulative length reaches the distance.
  auto it = std::lower_bound(cum_.begin() + 1, cum_.end(), distance);
  // A distance beyond the last entry uses the final step, and the clamp below holds it at the end.
  if (it == cum_.end()) it = cum_.end() - 1;
  auto k = static_cast<int>(it - cum_.begin());  // sample index, >= 1
  float c0 = cum_[static_cast<size_t>(k - 1)], c1 = *it;
  // Coinciding samples, as from duplicate waypoints, have no length to divide by.
  float within = c1 > c0 ? (distance - c0) / (c1 - c0) : 0.0f;
  int s = (k - 1) / samples_;
  int local = (k - 1) % samples_;
  segment = s;
  u = (static_cast<float>(local) + Mathf::Clamp01(within)) / static_cast<float>(samples_);
}

Vector3 TweenPath::PointAt(float f) const {
  if (wp_.empty()) return {};
  // Without length there is no distance to look up, so the last waypoint stands for the whole
  // path.
  if (wp_.size() == 1 || length_ <= 0) return wp_.back();
  f = Mathf::Clamp01(f);
  int s;
  float u;
  Locate(f * length_, s, u);
  return Evaluate(s, u);
}

// Exactly on a joint the lower bound picks the earlier segment, so the direction is that of
// arrival.
Vector3 TweenPath::DirectionAt(float f) const {
  if (wp_.size() < 2) return Vector3::forward();
  f = Mathf::Clamp01(f);
  int s;
  float u;
  Locate(f * length_, s, u);
  Vector3 d = type_ == PathType::Linear ? Wp(s + 1) - Wp(s)
                                        : CatmullRom::Tangent(Wp(s - 1), Wp(s), Wp(s + 1), Wp(s + 2), u);
  return d.normalized();
}

}  // namespace dg
