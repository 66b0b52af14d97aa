// Curve evaluation and the arc-length table behind distance queries.
#include "engine/spline/SplineCurve.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/io/JsonValues.h"
#include "engine/log/Log.h"
#include "engine/math/Mathf.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/CatmullRom.h"

namespace dg {

// Turns local control points into a world-space curve and answers queries by parameter fraction or
// by travelled distance. The setters only mark the table dirty, and the queries go through
// EnsureTable, which refreshes world_, the phantom ends and cum_ when something changed. World,
// Evaluate, Derivative and ArcAt read those caches unchecked, so they must run after that refresh.
// A distance becomes a fraction through cum_, and a fraction becomes a segment and local u through
// Split. A copy takes the settings but not the caches, so it builds its own table on first use.
SplineCurve::SplineCurve(const SplineCurve& o)
    : Component(o), points_(o.points_), closed_(o.closed_), kind_(o.kind_), resolution_(o.resolution_) {}

void SplineCurve::SetPoints(std::vector<Vector3> localPoints) {
  points_ = std::move(localPoints);
  tableDirty_ = true;
}

void SplineCurve::SetClosed(bool closed) {
  if (closed_ == closed) return;
  closed_ = closed;
  tableDirty_ = true;
}

void SplineCurve::SetKind(SplineKind kind) {
  if (kind_ == kind) return;
  kind_ = kind;
  tableDirty_ = true;
}

void SplineCurve::SetResolution(int samples) {
  // EnsureTable and FractionAtDistance divide by this, and ArcAt would index below the table at
  // zero.
  samples = std::max(1, samples);
  if (resolution_ == samples) return;
  resolution_ = samples;
  tableDirty_ = true;
}

int SplineCurve::SegmentCount() const {
  int n = static_cast<int>(points_.size());
  if (n < 2) return 0;
  return closed_ ? n : n - 1;
}

const Vector3& SplineCurve::World(int i) const {
  int n = static_cast<int>(world_.size());
  // The second modulo brings negative indices into range: with n = 4, i = -1 gives 3 and i = 4
  // gives 0.
  if (closed_) return world_[static_cast<size_t>(((i % n) + n) % n)];
  if (i < 0) return before_;
  if (i >= n) return after_;
  return world_[static_cast<size_t>(i)];
}

Vector3 SplineCurve::Evaluate(int s, float u) const {
  if (kind_ == SplineKind::Linear) return Vector3::LerpUnclamped(World(s), World(s + 1), u);
  return CatmullRom::Point(World(s - 1), World(s), World(s + 1), World(s + 2), u);
}

Vector3 SplineCurve::Derivative(int s, float u) const {
  if (kind_ == SplineKind::Linear) return World(s + 1) - World(s);
  return CatmullRom::Tangent(World(s - 1), World(s), World(s + 1), World(s + 2), u);
}

void SplineCurve::EnsureTable() const {
  const Transform* tr = transform();
  uint32_t version = tr ? tr->worldVersion() : 0;
  // Moves of the object are noticed here by polling its version, not by a callback.
  if (!tableDirty_ && tr == tableTransform_ && version == tableVersion_) return;
  tableDirty_ = false;
  tableTransform_ = tr;
  tableVersion_ = version;

  world_.resize(points_.size());
  for (size_t i = 0; i < points_.size(); ++i) world_[i] = tr ? tr->TransformPoint(points_[i]) : points_[i];
  size_t n = world_.size();
  if (n >= 2) {
    // Mirrors the neighbour through the end point, so the end tangent equals the first chord: x =
    // 0 and 10 give -10, and (10 - -10) / 2 = 10.
    before_ = world_[0] * 2.0f - world_[1];
    after_ = world_[n - 1] * 2.0f - world_[n - 2];
  }
  int segments = SegmentCount();
  // Sample j of segment s sits at s * resolution_ + j, and adjoining segments share an entry.
  // Without segments a single zero remains, so back() stays valid.
  cum_.resize(static_cast<size_t>(segments * resolution_ + 1));
  cum_[0] = 0;
  float total = 0;
  size_t k = 1;
  for (int s = 0; s < segments; ++s) {
    Vector3 prev = Evaluate(s, 0);
    for (int j = 1; j <= resolution_; ++j) {
      Vector3 p = Evaluate(s, static_cast<float>(j) / static_cast<float>(resolution_));
      total += Vector3::Distance(prev, p);
      cum_[k++] = total;
      prev = p;
    }
  }
}

void SplineCurve::Split(float f, int& segment, float& u) const {
  int segments = SegmentCount();
  float x = Mathf::Clamp01(f) * static_cast<float>(segments);
  // Needs at least one segment. With four, f = 0.6 gives segment 2 and u = 0.4, while f = 1 is
  // held in segment 3 with u = 1.
  segment = std::min(static_cast<int>(x), segments - 1);
  u = x - static_cast<float>(segment);
}

float SplineCurve::ArcAt(int s, float u) const {
  // Linear between samples of the table.
  float x = u * static_cast<float>(resolution_);
  // At u = 1 this picks the last interval, so that k + 1 stays inside the table.
  int j = std::min(static_cast<int>(x), resolution_ - 1);
  size_t k = static_cast<size_t>(s * resolution_ + j);
  return cum_[k] + (cum_[k + 1] - cum_[k]) * (x - static_cast<float>(j));
}

float SplineCurve::Length() const {
  EnsureTable();
  return cum_.empty() ? 0.0f : cum_.back();
}

float SplineCurve::LengthBetween(float f0, float f1) const {
  EnsureTable();
  if (SegmentCount() == 0) return 0;
  int s0, s1;
  float u0, u1;
  Split(f0, s0, u0);
  Split(f1, s1, u1);
  return ArcAt(s1, u1) - ArcAt(s0, u0);
}

float SplineCurve::FractionAtDistance(float distance) const {
  EnsureTable();
  int segments = SegmentCount();
  if (segments == 0) return 0;
  float total = cum_.back();
  if (distance <= 0 || total <= 0) return 0;
  if (distance >= total) return 1;
  // Skipping entry 0 guarantees a predecessor. With cum_ = {0, 2, 6} and distance 3, k is 2,
  // within is 0.25 and the result is 1.25 / 2 = 0.625.
  auto it = std::lower_bound(cum_.begin() + 1, cum_.end(), distance);
  auto k = static_cast<int>(it - cum_.begin());  // >= 1
  float c0 = cum_[static_cast<size_t>(k - 1)], c1 = *it;
  float within = c1 > c0 ? (distance - c0) / (c1 - c0) : 0.0f;
  float sample = static_cast<float>(k - 1) + within;
  return sample / static_cast<float>(segments * resolution_);
}

Vector3 SplineCurve::PointAtFraction(float f) const {
  EnsureTable();
  if (world_.empty()) return transform() ? transform()->position() : Vector3{};
  if (SegmentCount() == 0) return world_[0];
  int s;
  float u;
  Split(f, s, u);
  return Evaluate(s, u);
}

Vector3 SplineCurve::TangentAtFraction(float f) const {
  EnsureTable();
  if (SegmentCount() == 0) return Vector3::forward();
  int s;
  float u;
  Split(f, s, u);
  Vector3 d = Derivative(s, u);
  // The derivative vanishes where a point's two neighbours coincide, as at u = 0 on a closed
  // two-point curve; the chord still gives a direction.
  if (d.sqrMagnitude() < 1e-12f) d = World(s + 1) - World(s);
  return d.normalized();
}

void SplineCurve::SampleAtDistance(float distance, Vector3& position, Quaternion& rotation) const {
  float f = FractionAtDistance(distance);
  position = PointAtFraction(f);
  rotation = Quaternion::LookRotation(TangentAtFraction(f), Vector3::up());
}

void SplineCurve::ReadProperties(const nlohmann::json& j) {
  // An absent key keeps its current setting; present ones pass through the setters, which also
  // mark the table dirty.
  if (auto it = j.find("points"); it != j.end()) {
    std::vector<Vector3> pts;
    for (const auto& p : it->get_ref<const nlohmann::json::array_t&>()) pts.push_back(JsonValues::ToVector3(p));
    SetPoints(std::move(pts));
  }
  if (auto it = j.find("closed"); it != j.end()) SetClosed(it->get<bool>());
  if (auto it = j.find("resolution"); it != j.end()) SetResolution(it->get<int>());
  if (auto it = j.find("kind"); it != j.end()) {
    auto name = it->get<std::string>();
    if (name == "Linear") SetKind(SplineKind::Linear);
    else if (name == "CatmullRom") SetKind(SplineKind::CatmullRom);
    else Log::Error("SplineCurve: unknown kind \"" + name + "\", using CatmullRom");
  }
}

}  // namespace dg
