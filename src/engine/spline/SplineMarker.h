// A marker bound to a curve: it has a start position (a parameter fraction) and can be moved to
// a travelled distance, which puts its transform at that point of the curve, facing along it.
#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/spline/SplineCurve.h"

namespace dg {

class SplineMarker : public Component {
  DG_COMPONENT(SplineMarker)
 public:
  SplineMarker() = default;
  SplineMarker(const SplineMarker& o);

  // The bound curve. Unbound, it is looked up once: by `curvePath` (from the marker's parent)
  // when set, else on this object and its ancestors, then among each ancestor's children.
  SplineCurve* curve() const;
  void Bind(SplineCurve* curve);
  void SetCurvePath(std::string path) { curvePath_ = std::move(path); }

  float startFraction() const { return startFraction_; }
  void SetStartFraction(float f);
  // Length of the curve from its start to the marker's start position.
  float StartDistance() const;

  float distance() const { return distance_; }
  // Moves the marker to `distance` along its curve (clamped); nothing when unbound.
  void SetDistance(float distance);

  // A copied marker follows the copy of its curve.
  void OnCloned(const CloneMap& map) override { curve_ = map.Remap(curve_.Get()); }

  // "startFraction" and "curve" (a path from the marker's parent).
  void ReadProperties(const nlohmann::json& j) override;

 protected:
  // Markers stand at their start position once the scene runs.
  void Start() override;

 private:
  mutable Weak<SplineCurve> curve_;
  std::string curvePath_;
  float startFraction_ = 0;
  float distance_ = 0;
};

}  // namespace dg
