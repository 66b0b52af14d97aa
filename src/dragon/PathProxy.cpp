// Reading the curve, follower and stop points, and answering distance queries from the curve.
#include "dragon/PathProxy.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplineCurve.h"
#include "engine/spline/SplineMarker.h"

void PathProxy::Init() {
  if (m_spline) return;
  auto* curve = GetComponent<dg::SplineCurve>();
  if (!curve) {
    dg::Log::Error("PathProxy: no curve on " + gameObject()->name());
    return;
  }
  m_spline = curve;
  if (dg::Transform* f = transform()->Find("Follower")) {
    auto* marker = f->gameObject()->GetComponent<dg::SplineMarker>();
    if (!marker) marker = f->gameObject()->AddComponent<dg::SplineMarker>();
    marker->Bind(curve);
    m_follower = marker;
  } else {
    // Without a follower the queries still answer, straight from the curve.
    dg::Log::Warning("PathProxy: no Follower under " + gameObject()->name());
  }
  totalLength = curve->LengthBetween(0, 1);
  stopPointList.clear();
  if (dg::Transform* stops = transform()->Find("StopPoint")) {
    for (dg::Transform* child : stops->children()) {
      auto* marker = child->gameObject()->GetComponent<dg::SplineMarker>();
      if (!marker) continue;
      stopPointList.push_back(curve->LengthBetween(0, marker->startFraction()));
    }
  }
}

const PointData& PathProxy::GetPointWithDis(float dis) {
  SetFollower(std::clamp(dis, 0.0f, totalLength));
  return curPoint;
}

void PathProxy::SetFollower(float dis) {
  dg::SplineCurve* curve = m_spline.Get();
  if (!curve) return;
  // The follower would stand exactly here; sampling the curve directly spares a transform
  // update per ball per frame.
  dg::Vector3 pos;
  curve->SampleAtDistance(dis, pos, curRotation);
  curPoint.pos = pos;
  curPoint.euler = curRotation.eulerAngles();
}

float PathProxy::GetStopDisList(int index) const {
  if (index < 0 || index >= static_cast<int>(stopPointList.size())) return -1;
  return stopPointList[static_cast<size_t>(index)];
}
