// Knuth's subtractive generator (Numerical Recipes' ran3), the level model's reproducible
// source of draws: the same seed gives the same sequence on every machine.
#pragma once

#include <array>
#include <cstdint>

namespace Varnel {

class SubtractiveRandom {
 public:
  explicit SubtractiveRandom(int32_t seed);

  // The next raw number, 0 to 2147483646.
  int32_t NextRaw();
  // A double from 0 (included) to 1 (excluded).
  double NextDouble();
  // An integer from min (included) to max (excluded): (max - min) x NextDouble(), cut toward
  // zero, plus min. Always one draw.
  int32_t Next(int32_t min, int32_t max);

 private:
  static constexpr int32_t MBIG = 2147483647;
  static constexpr int32_t MSEED = 161803398;

  std::array<int32_t, 56> S_{};  // S_[1] to S_[55] are used
  int inext_ = 0;
  int inextp_ = 21;
};

}  // namespace Varnel
