// Roads checked, where they stand in the scene, before a level is built on them.
#include "dragon/RoadCheck.h"

#include <cmath>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/spline/SplineCurve.h"

namespace {

// The reach is tested on each axis, so the field is a cube around the origin with its faces
// included.
bool OnField(const dg::Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::fabs(v.x) <= RoadCheck::kMaxReach &&
         std::fabs(v.y) <= RoadCheck::kMaxReach && std::fabs(v.z) <= RoadCheck::kMaxReach;
}

std::optional<std::string> PathProblem(dg::Transform& dragon) {
  const std::string where = "Dragon/" + dragon.gameObject()->name() + "/Spline";
  dg::Transform* spline = dragon.Find("Spline");
  const dg::SplineCurve* curve = spline ? spline->gameObject()->GetComponent<dg::SplineCurve>() : nullptr;
  if (!curve) return where + " has no curve";
  const auto& points = curve->points();
  if (points.size() < 2) return where + " has " + std::to_string(points.size()) + " points; a path needs at least 2";
  // Points are stored relative to the spline object, so they are taken to world space first; the
  // road's own position, rotation and scale count too.
  for (size_t i = 0; i < points.size(); ++i)
    if (!OnField(spline->TransformPoint(points[i])))
      return where + " point " + std::to_string(i) + " lies off the playing field";
  const float length = curve->Length();
  // The test is negated as a whole so that a NaN length, which fails every comparison, is refused
  // too. It is needed after the point loop because points on one and the same spot pass there.
  if (!(std::isfinite(length) && length >= RoadCheck::kMinLength)) return where + " has no length";
  return std::nullopt;
}

}  // namespace

namespace RoadCheck {

std::optional<std::string> Problem(const dg::GameObject& road, std::string_view source) {
  const std::string prefix = "road " + std::string(source) + ": ";
  dg::Transform* dragons = road.transform()->Find("Dragon");
  if (!dragons || dragons->children().empty()) return prefix + "no path under Dragon";
  // The first path with a problem ends the check. The text then reads like "road X:
  // Dragon/D/Spline has 1 points; a path needs at least 2".
  for (dg::Transform* dragon : dragons->children())
    if (auto problem = PathProblem(*dragon)) return prefix + *problem;
  return std::nullopt;
}

}  // namespace RoadCheck
