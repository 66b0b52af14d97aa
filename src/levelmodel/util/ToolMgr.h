// Small helpers of the level model: list picks, weight ranking and the 2-D segment geometry
// of the blocking analysis (all in single precision).
#pragma once

#include <chrono>
#include <cstdint>
#include <random>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"

namespace Varnel {

class ToolMgr {
 public:
  // The entries of `t` at 1-based positions e[0] to e[1], both included, in order.
  template <class T>
  static std::vector<T> GetArrByLen(const std::vector<T>& t, const std::vector<int32_t>& e) {
    std::vector<T> out;
    if (e.size() < 2) return out;
    for (size_t i = 0; i < t.size(); ++i) {
      auto ii = static_cast<int64_t>(i);
      if (ii >= static_cast<int64_t>(e[0]) - 1 && ii <= static_cast<int64_t>(e[1]) - 1) out.push_back(t[i]);
    }
    return out;
  }

  // Whether segments p1-p2 and p3-p4 touch (crossing, or an end point lying on the other).
  static bool IsIntersecting(dg::Vector2 p1, dg::Vector2 p2, dg::Vector2 p3, dg::Vector2 p4);
  static bool IsPointOnSegment(dg::Vector2 point, dg::Vector2 lineStart, dg::Vector2 lineEnd);
  static float CrossProduct(dg::Vector2 a, dg::Vector2 b) { return a.x * b.y - a.y * b.x; }
  // Distance from the point to the segment.
  static float GetPointLineDistance(dg::Vector2 point, dg::Vector2 lineStart, dg::Vector2 lineEnd);

  // Indices of the n largest entries, largest first, input order among equals.
  static std::vector<int32_t> FetchMaxIndex(const std::vector<int32_t>& inputList, int32_t n);
  // The same into `out`, reusing its storage (`scratch` holds the ranking).
  static void FetchMaxIndex(const std::vector<int32_t>& inputList, int32_t n, std::vector<int32_t>& out,
                            std::vector<std::pair<int32_t, int32_t>>& scratch);
  static bool ArraysEqual(const std::vector<int32_t>& array1, const std::vector<int32_t>& array2) {
    return array1 == array2;
  }

  // Shuffles in place with a clock-seeded generator (never the level's seeded one).
  template <class T>
  static void ShuffleArray(std::vector<T>& list) {
    static std::mt19937 rng{static_cast<uint32_t>(std::chrono::steady_clock::now().time_since_epoch().count())};
    size_t n = list.size();
    while (n > 1) {
      size_t k = std::uniform_int_distribution<size_t>(0, n - 1)(rng);
      --n;
      std::swap(list[n], list[k]);
    }
  }
  static std::vector<int32_t> Flatten(const std::vector<std::vector<int32_t>>& lists);
  static int32_t Lerp(int32_t a, int32_t b, float t);
  // "#RRGGBB" to a colour; anything else logs "Hex <text> To Color Failed!" and gives white.
  static dg::Color HexToColor(std::string_view hex);
};

}  // namespace Varnel
