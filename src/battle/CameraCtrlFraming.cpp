// A slide of the camera along its right and up axes leaves every point's depth as it is, so for
// a given push along the view axis the poses that fit are the overlap of one interval per point
// and axis; the push itself is searched by halving, since pulling back only widens them.
#include "battle/CameraCtrlFraming.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Mathf.h"

namespace CameraFraming {

namespace {
constexpr float kFarthestPullBack = 80.0f;
constexpr float kNearestGap = 1.0f;  // beyond the near clip plane
constexpr int kHalvings = 40;

constexpr float kPitchStep = 1.0f;

struct Slide {
  float right = 0, up = 0;
};
}  // namespace

std::optional<dg::Vector3> Fit(const std::vector<dg::Vector3>& points, const dg::Vector3& from, const Lens& lens,
                               dg::Vector2 screen, const dg::Rect& safe) {
  if (points.empty() || screen.x <= 0 || screen.y <= 0) return std::nullopt;
  const float l = safe.xMin() / screen.x * 2 - 1, r = safe.xMax() / screen.x * 2 - 1;
  const float b = safe.yMin() / screen.y * 2 - 1, t = safe.yMax() / screen.y * 2 - 1;
  if (l >= r || b >= t) return std::nullopt;
  const float ty = std::tan(lens.fieldOfView * 0.5f * dg::Mathf::Deg2Rad);
  const float tx = ty * screen.x / screen.y;
  const dg::Vector3 ax = lens.rotation * dg::Vector3::right();
  const dg::Vector3 ay = lens.rotation * dg::Vector3::up();
  const dg::Vector3 az = lens.rotation * dg::Vector3::forward();

  float nearest = std::numeric_limits<float>::max();
  for (const dg::Vector3& p : points) nearest = std::min(nearest, dg::Vector3::Dot(p - from, az));

  constexpr float inf = std::numeric_limits<float>::infinity();
  auto fits = [&](float push, Slide* pose) {
    float xLo = -inf, xHi = inf, yLo = -inf, yHi = inf;
    for (const dg::Vector3& p : points) {
      const dg::Vector3 d = p - from;
      const float x = dg::Vector3::Dot(d, ax), y = dg::Vector3::Dot(d, ay);
      const float depth = dg::Vector3::Dot(d, az) - push;
      xLo = std::max(xLo, x - r * tx * depth);
      xHi = std::min(xHi, x - l * tx * depth);
      yLo = std::max(yLo, y - t * ty * depth);
      yHi = std::min(yHi, y - b * ty * depth);
    }
    if (xLo > xHi || yLo > yHi) return false;
    if (pose) *pose = {(xLo + xHi) * 0.5f, (yLo + yHi) * 0.5f};
    return true;
  };

  float lo = -kFarthestPullBack, hi = nearest - lens.nearClip - kNearestGap;
  if (lo >= hi || !fits(lo, nullptr)) return std::nullopt;
  if (fits(hi, nullptr)) lo = hi;
  for (int i = 0; i < kHalvings && lo < hi; ++i) {
    const float mid = (lo + hi) * 0.5f;
    (fits(mid, nullptr) ? lo : hi) = mid;
  }
  Slide pose;
  fits(lo, &pose);
  return from + ax * pose.right + ay * pose.up + az * lo;
}

std::optional<Pose> FitPitch(const std::vector<dg::Vector3>& points, const std::vector<dg::Vector3>& targets,
                             const dg::Vector3& from, Lens lens, float lowestPitch, float highestPitch,
                             dg::Vector2 screen, const dg::Rect& safe,
                             const std::function<int(const dg::Vector3&)>& hidden) {
  std::optional<Pose> best;
  float bestDepth = std::numeric_limits<float>::max();
  int bestHidden = std::numeric_limits<int>::max();
  for (float pitch = lowestPitch; pitch <= highestPitch + 1e-3f; pitch += kPitchStep) {
    lens.rotation = dg::Quaternion::Euler(pitch, 0, 0);
    const std::optional<dg::Vector3> at = Fit(points, from, lens, screen, safe);
    if (!at) continue;
    // A target's drawn size goes with the inverse of its depth: the deepest one is the smallest.
    const dg::Vector3 forward = lens.rotation * dg::Vector3::forward();
    float deepest = 0;
    for (const dg::Vector3& t : targets) deepest = std::max(deepest, dg::Vector3::Dot(t - *at, forward));
    const int covered = hidden ? hidden(*at) : 0;
    if (covered < bestHidden || (covered == bestHidden && deepest < bestDepth)) {
      bestHidden = covered;
      bestDepth = deepest;
      best = Pose{*at, lens.rotation};
    }
  }
  return best;
}

}  // namespace CameraFraming
