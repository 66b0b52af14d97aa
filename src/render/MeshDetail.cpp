// Segment counts of round shapes by their size on screen.
#include "render/MeshDetail.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace dg::render {

namespace {
// Below this many segments a round shape starts to look faceted whatever its size.
constexpr int kMinSegments = 8;

int SegmentsAt(const MeshDesc& desc, int level) {
  int full = std::clamp(desc.segments, 3, 128);
  return std::min(full, std::max(kMinSegments, full >> level));
}
}  // namespace

float CurveRadius(const MeshDesc& d) {
  switch (d.shape) {
    case MeshShape::RoundedBox: return std::clamp(d.radius, 0.0f, std::min(d.size.x, d.size.z) * 0.5f);
    case MeshShape::Sphere:
    case MeshShape::Cylinder:
    case MeshShape::Cone: return d.size.x * 0.5f;
    case MeshShape::Box:
    case MeshShape::Plane: return 0;
  }
  return 0;
}

int DetailLevel(const MeshDesc& desc, float curvePixels) {
  if (CurveRadius(desc) <= 0) return 0;
  int level = 0;
  // A chord of a circle divided into n segments strays r (1 - cos(pi / n)) from the arc.
  for (int l = 1; l < kDetailLevels; ++l) {
    float n = static_cast<float>(SegmentsAt(desc, l));
    if (curvePixels * (1 - std::cos(Mathf::PI / n)) > kMaxArcErrorPixels) break;
    level = l;
  }
  return level;
}

MeshDesc AtDetail(const MeshDesc& desc, int level) {
  MeshDesc d = desc;
  if (CurveRadius(desc) > 0) d.segments = SegmentsAt(desc, level);
  return d;
}

}  // namespace dg::render
