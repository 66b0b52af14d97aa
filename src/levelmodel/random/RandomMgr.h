// The level model's process-wide generator, reseeded at every level build so that a level comes
// out the same every time it is built from the same state.
#pragma once

#include <cstdint>

#include "levelmodel/random/SubtractiveRandom.h"

namespace Varnel {

class RandomMgr {
 public:
  static constexpr int32_t SEED = 52759823;

  // Replaces the generator with one seeded with levelID + SEED.
  static void Init(int32_t levelID);
  // An integer from min (included) to max (excluded).
  static int32_t Range(int32_t min, int32_t max);
  // An integer from min to max, both included.
  static int32_t RangeWithMax(int32_t min, int32_t max);
  // A double from 0 (included) to 1 (excluded).
  static double RandomDouble();

  static SubtractiveRandom random;
};

}  // namespace Varnel
