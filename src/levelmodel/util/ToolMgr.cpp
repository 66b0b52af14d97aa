// Geometry and list helpers of the level model.
#include "levelmodel/util/ToolMgr.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace Varnel {

// Answers the segment questions of the blocking analysis and ranks, joins, blends and parses small
// values, without keeping any state. The intersection test takes the side of each end point
// relative to the other segment: opposite signs for both pairs mean a true crossing. A zero means
// the point is on the other segment's line, and IsPointOnSegment then decides whether it lies
// within the ends.
bool ToolMgr::IsIntersecting(dg::Vector2 p1, dg::Vector2 p2, dg::Vector2 p3, dg::Vector2 p4) {
  float d1 = CrossProduct(p3 - p1, p2 - p1);
  float d2 = CrossProduct(p4 - p1, p2 - p1);
  float d3 = CrossProduct(p1 - p3, p4 - p3);
  float d4 = CrossProduct(p2 - p3, p4 - p3);
  if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0))) return true;
  if (d1 == 0 && IsPointOnSegment(p3, p1, p2)) return true;
  if (d2 == 0 && IsPointOnSegment(p4, p1, p2)) return true;
  if (d3 == 0 && IsPointOnSegment(p1, p3, p4)) return true;
  if (d4 == 0 && IsPointOnSegment(p2, p3, p4)) return true;
  return false;
}

bool ToolMgr::IsPointOnSegment(dg::Vector2 point, dg::Vector2 lineStart, dg::Vector2 lineEnd) {
  dg::Vector2 v = point - lineStart;
  dg::Vector2 w = lineEnd - lineStart;
  // The comparison with zero is exact, so a point a rounding error off the line is not on the
  // segment.
  if (v.y * w.x - v.x * w.y != 0) return false;
  // The dot product places the point along the segment: below 0 is before the start, above the
  // squared length is past the end.
  float dot = v.x * w.x + v.y * w.y;
  if (dot < 0) return false;
  return dot <= w.x * w.x + w.y * w.y;
}

float ToolMgr::GetPointLineDistance(dg::Vector2 point, dg::Vector2 lineStart, dg::Vector2 lineEnd) {
  dg::Vector2 w = lineEnd - lineStart;
  float L = w.x * w.x + w.y * w.y;
  // A segment of length zero would divide by zero below, so it is treated as a point.
  if (L == 0) return dg::Vector2::Distance(point, lineStart);
  float s = dg::Vector2::Dot(point - lineStart, w) / L;
  // Clamping makes the nearest spot an end point when the projection falls outside. For the
  // segment (0,0) to (4,0) and the point (7,4), s goes from 1.75 to 1 and the distance is 5.
  s = std::clamp(s, 0.0f, 1.0f);
  return dg::Vector2::Distance(point, lineStart + w * s);
}

void ToolMgr::FetchMaxIndex(const std::vector<int32_t>& inputList, int32_t n, std::vector<int32_t>& out,
                            std::vector<std::pair<int32_t, int32_t>>& scratch) {
  scratch.clear();
  for (size_t i = 0; i < inputList.size(); ++i) scratch.emplace_back(inputList[i], static_cast<int32_t>(i));
  // The stable sort keeps equal values in input order: 5, 9, 5 with n = 2 gives the indices 1, 0.
  std::stable_sort(scratch.begin(), scratch.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  out.clear();
  // A negative n would turn into a huge size, so it yields an empty result.
  size_t take = n < 0 ? 0 : std::min(scratch.size(), static_cast<size_t>(n));
  for (size_t i = 0; i < take; ++i) out.push_back(scratch[i].second);
}

std::vector<int32_t> ToolMgr::FetchMaxIndex(const std::vector<int32_t>& inputList, int32_t n) {
  std::vector<int32_t> out;
  std::vector<std::pair<int32_t, int32_t>> scratch;
  FetchMaxIndex(inputList, n, out, scratch);
  return out;
}

std::vector<int32_t> ToolMgr::Flatten(const std::vector<std::vector<int32_t>>& lists) {
  std::vector<int32_t> out;
  for (const auto& l : lists) out.insert(out.end(), l.begin(), l.end());
  return out;
}

int32_t ToolMgr::Lerp(int32_t a, int32_t b, float t) {
  if (t <= 0) return a;
  if (t >= 1) return b;
  // The cast cuts toward zero, so the step is rounded toward a: 0 to 10 at 0.25 gives 2, and 10 to
  // 0 gives 8.
  return a + static_cast<int32_t>(static_cast<float>(b - a) * t);
}

dg::Color ToolMgr::HexToColor(std::string_view hex) {
  // The cast to unsigned char is needed because isxdigit is undefined for negative character
  // values.
  bool shaped = hex.size() == 7 && hex[0] == '#' && std::all_of(hex.begin() + 1, hex.end(), [](char c) {
                  return std::isxdigit(static_cast<unsigned char>(c));
                });
  if (shaped) {
    if (auto c = dg::Color::FromHex(hex)) return *c;
  }
  dg::Log::Error("Hex " + std::string(hex) + " To Color Failed!");
  return dg::Color::white();
}

}  // namespace Varnel
