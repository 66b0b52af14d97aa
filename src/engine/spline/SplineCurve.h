// A curve through control points (Catmull-Rom, or straight segments) in the object's local
// space, with an arc-length table for distance queries in world space. Queries allocate
// nothing; the table is rebuilt when the points or the object's world pose change.
#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace dg {

enum class SplineKind { CatmullRom, Linear };

class SplineCurve : public Component {
  DG_COMPONENT(SplineCurve)
 public:
  SplineCurve() = default;
  SplineCurve(const SplineCurve& o);

  const std::vector<Vector3>& points() const { return points_; }
  // Control points in local space; the curve passes through every one of them.
  void SetPoints(std::vector<Vector3> localPoints);
  bool closed() const { return closed_; }
  // A closed curve runs from the last point back to the first.
  void SetClosed(bool closed);
  SplineKind kind() const { return kind_; }
  void SetKind(SplineKind kind);
  // Table samples per segment (at least 1; 32 by default).
  void SetResolution(int samplesPerSegment);

  // World length of the whole curve.
  float Length() const;
  // World length between two fractions of the curve parameter (0 at the first point, 1 at the
  // last, each segment an equal share), clamped to 0..1; negative when f1 < f0.
  float LengthBetween(float f0, float f1) const;
  float DistanceAtFraction(float f) const { return LengthBetween(0, f); }
  // The parameter fraction reached after travelling `distance` from the start (clamped).
  float FractionAtDistance(float distance) const;
  // World point and unit direction of travel at a parameter fraction.
  Vector3 PointAtFraction(float f) const;
  Vector3 TangentAtFraction(float f) const;
  // World point and rotation (+Z along the curve, +Y as near to world up as it goes) after
  // travelling `distance` from the start; the distance is clamped to the curve.
  void SampleAtDistance(float distance, Vector3& position, Quaternion& rotation) const;

  // "points" ([[x, y, z], ...]), "closed", "kind" ("CatmullRom" or "Linear"), "resolution".
  void ReadProperties(const nlohmann::json& j) override;

 private:
  int SegmentCount() const;
  const Vector3& World(int i) const;
  Vector3 Evaluate(int segment, float u) const;
  Vector3 Derivative(int segment, float u) const;
  void Split(float f, int& segment, float& u) const;
  float ArcAt(int segment, float u) const;
  void EnsureTable() const;

  std::vector<Vector3> points_;
  bool closed_ = false;
  SplineKind kind_ = SplineKind::CatmullRom;
  int resolution_ = 32;

  mutable bool tableDirty_ = true;
  mutable uint32_t tableVersion_ = 0;
  mutable const Transform* tableTransform_ = nullptr;
  mutable std::vector<Vector3> world_;  // world control points
  mutable Vector3 before_, after_;      // phantom ends of an open curve
  mutable std::vector<float> cum_;      // arc length at each sample, resolution_ per segment
};

}  // namespace dg
