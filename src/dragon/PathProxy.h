// A dragon's path as distance queries: distance 0 at the princess's end, totalLength at the
// portal end. Answers go into one shared record per path, so a query allocates nothing.
#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "framework/pool/PointData.h"

namespace dg {
class SplineCurve;
class SplineMarker;
}  // namespace dg

class PathProxy : public dg::Component {
  DG_COMPONENT(PathProxy)
 public:
  PathProxy() = default;
  // A copy finds its own curve and markers again when first used.
  PathProxy(const PathProxy& o) : dg::Component(o) {}

  float totalLength = 0;
  PointData curPoint;
  // The rotation of curPoint, kept so that placing a ball needs no conversion from angles.
  dg::Quaternion curRotation = dg::Quaternion::identity();
  std::vector<float> stopPointList;

  // Binds the curve on this object and the marker on the child "Follower", and reads the stops of the
  // children of "StopPoint"; does nothing once the curve is known.
  void Init();
  // The point at distance `dis`, clamped to the path. The record is overwritten by the next
  // query on this path.
  const PointData& GetPointWithDis(float dis);
  void SetFollower(float dis);
  // The distance of stop `index`, or -1 past the last stop.
  float GetStopDisList(int index) const;

  dg::SplineCurve* spline() const { return m_spline.Get(); }

 private:
  dg::Weak<dg::SplineCurve> m_spline;
  dg::Weak<dg::SplineMarker> m_follower;
};
