// The shared generator; before the first level build it runs on SEED alone.
#include "levelmodel/random/RandomMgr.h"

namespace Varnel {

SubtractiveRandom RandomMgr::random{RandomMgr::SEED};

void RandomMgr::Init(int32_t levelID) {
  // Wrapping addition: a level id near the top of the range still gives a defined seed.
  random = SubtractiveRandom(static_cast<int32_t>(static_cast<uint32_t>(levelID) + static_cast<uint32_t>(SEED)));
}

int32_t RandomMgr::Range(int32_t min, int32_t max) { return random.Next(min, max); }

int32_t RandomMgr::RangeWithMax(int32_t min, int32_t max) {
  return random.Next(min, static_cast<int32_t>(static_cast<int64_t>(max) + 1 > INT32_MAX ? INT32_MAX : max + 1));
}

double RandomMgr::RandomDouble() { return random.NextDouble(); }

}  // namespace Varnel
