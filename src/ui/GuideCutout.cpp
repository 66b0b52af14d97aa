// Places the four shade pieces of a guide around its hole, in the shade's own units.
#include "ui/GuideCutout.h"

#include <algorithm>

#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace GuideCutout {

namespace {
// Turns a hole given in world coordinates into four rectangles measured from the shade's lower
// left corner. Frame does the sums and Place pins each named child to its rectangle, skipping a
// child that is missing.
void Place(dg::Transform* shade, const char* name, float x, float y, float w, float h) {
  auto* piece = dynamic_cast<dg::RectTransform*>(shade->Find(name));
  if (!piece) return;
  piece->SetAnchors({0, 0}, {0, 0});
  piece->SetPivot({0, 0});
  piece->SetAnchoredPosition({x, y});
  piece->SetSizeDelta({std::max(0.0f, w), std::max(0.0f, h)});
}
}  // namespace

void Frame(dg::RectTransform* shade, const dg::Rect& hole) {
  if (!shade) return;
  const dg::Rect screen = shade->worldRect();
  const dg::Vector3 s = shade->lossyScale();
  // The scale is a divisor below, so a shade scaled to zero is left as it was.
  if (s.x <= 0 || s.y <= 0) return;
  const float w = screen.width / s.x, h = screen.height / s.y;
  // Each far edge is clamped from its near edge, so no size turns negative: on a width of 1000, a
  // hole from -50 to 200 gives x0 = 0 and x1 = 200.
  const float x0 = std::clamp((hole.xMin() - screen.xMin()) / s.x, 0.0f, w);
  const float x1 = std::clamp((hole.xMax() - screen.xMin()) / s.x, x0, w);
  const float y0 = std::clamp((hole.yMin() - screen.yMin()) / s.y, 0.0f, h);
  const float y1 = std::clamp((hole.yMax() - screen.yMin()) / s.y, y0, h);
  Place(shade, "bottom", 0, 0, w, y0);
  Place(shade, "top", 0, y1, w, h - y1);
  Place(shade, "left", 0, y0, x0, y1 - y0);
  Place(shade, "right", x1, y0, w - x1, y1 - y0);
}

}  // namespace GuideCutout
