// Seeding and drawing of the subtractive generator; every step is 32-bit integer arithmetic.
#include "levelmodel/random/SubtractiveRandom.h"

#include <cstdlib>

namespace Varnel {

namespace {
// 32-bit subtraction that wraps like the generator's reference arithmetic (only the extreme
// seeds ever wrap).
int32_t Sub(int32_t a, int32_t b) { return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b)); }
}  // namespace

SubtractiveRandom::SubtractiveRandom(int32_t seed) {
  int32_t t = seed == INT32_MIN ? MBIG : std::abs(seed);
  int32_t mj = Sub(MSEED, t);
  S_[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    int ii = (21 * i) % 55;
    S_[static_cast<size_t>(ii)] = mk;
    mk = Sub(mj, mk);
    if (mk < 0) mk += MBIG;
    mj = S_[static_cast<size_t>(ii)];
  }
  for (int k = 1; k < 5; ++k) {
    for (int i = 1; i < 56; ++i) {
      S_[static_cast<size_t>(i)] = Sub(S_[static_cast<size_t>(i)], S_[static_cast<size_t>(1 + (i + 30) % 55)]);
      if (S_[static_cast<size_t>(i)] < 0) S_[static_cast<size_t>(i)] += MBIG;
    }
  }
  inext_ = 0;
  inextp_ = 21;
}

int32_t SubtractiveRandom::NextRaw() {
  if (++inext_ >= 56) inext_ = 1;
  if (++inextp_ >= 56) inextp_ = 1;
  int32_t r = Sub(S_[static_cast<size_t>(inext_)], S_[static_cast<size_t>(inextp_)]);
  if (r == MBIG) --r;
  if (r < 0) r += MBIG;
  S_[static_cast<size_t>(inext_)] = r;
  return r;
}

double SubtractiveRandom::NextDouble() { return NextRaw() * (1.0 / MBIG); }

int32_t SubtractiveRandom::Next(int32_t min, int32_t max) {
  // Always one draw, even for an empty span, so the sequence never depends on the arguments.
  // The span is taken in 64 bits so that wide ranges cannot overflow.
  int64_t span = static_cast<int64_t>(max) - min;
  return static_cast<int32_t>(static_cast<int64_t>(static_cast<double>(span) * NextDouble()) + min);
}

}  // namespace Varnel
