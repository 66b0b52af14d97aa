// The seeded generator against values worked out from the published algorithm.
#include "levelmodel/random/RandomMgr.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Varnel::RandomMgr;
using Varnel::SubtractiveRandom;

// Pins the generator's raw numbers for given seeds, then the doubles and ranges that RandomMgr
// derives from them. RandomMgr draws from one shared generator, so its tests call Init first, and
// the order and number of draws decide every later value. Level colours and groups depend on this
// sequence.
TEST(SubtractiveRandomTest, RawNumbersOfKnownSeeds) {
  struct Case {
    int32_t seed;
    std::vector<int32_t> raw;
  } cases[] = {
      {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829}},
      {52759823, {1790102234, 314137348, 912134282, 1710364583, 1982304189}},
      {52759830, {1053466379, 429951835, 682173000, 623953710, 179277302}},
      {-52759830, {1053466379, 429951835, 682173000, 623953710, 179277302}},  // the seed's magnitude
      {INT32_MIN, {1559595546, 1755192844, 1649316172}},                      // read as 2147483647
  };
  for (const Case& c : cases) {
    SubtractiveRandom r(c.seed);
    for (size_t i = 0; i < c.raw.size(); ++i) EXPECT_EQ(r.NextRaw(), c.raw[i]) << "seed " << c.seed << " draw " << i;
  }
}

TEST(RandomMgrTest, LevelSeedAndTheThreeDraws) {
  RandomMgr::Init(0);  // seed 52759823
  // A raw number divided by 2147483647; the next two lines take the second and third numbers of
  // the same seed.
  EXPECT_DOUBLE_EQ(RandomMgr::RandomDouble(), 1790102234 * (1.0 / 2147483647));
  EXPECT_DOUBLE_EQ(RandomMgr::RandomDouble(), 0.14628160192923695);
  EXPECT_DOUBLE_EQ(RandomMgr::RandomDouble(), 0.42474562415142808);

  RandomMgr::Init(7);
  std::vector<int32_t> range;
  for (int i = 0; i < 8; ++i) range.push_back(RandomMgr::Range(0, 10));
  // Level 7 is seed 52759830: 1053466379 / 2147483647 is about 0.49, times 10 gives 4; the second
  // number, about 0.20, gives 2.
  EXPECT_EQ(range, (std::vector<int32_t>{4, 2, 3, 2, 0, 2, 1, 2}));

  // Seeding again restarts the sequence, so both range functions are checked on the same draws.
  RandomMgr::Init(7);
  std::vector<int32_t> withMax;
  for (int i = 0; i < 8; ++i) withMax.push_back(RandomMgr::RangeWithMax(1, 6));
  EXPECT_EQ(withMax, (std::vector<int32_t>{3, 2, 2, 2, 1, 2, 1, 2}));
}

TEST(RandomMgrTest, EmptySpanStillDrawsOnce) {
  RandomMgr::Init(7);
  EXPECT_EQ(RandomMgr::Range(3, 3), 3);
  EXPECT_EQ(RandomMgr::random.NextRaw(), 429951835);  // the second number of the level's sequence
}

}  // namespace
