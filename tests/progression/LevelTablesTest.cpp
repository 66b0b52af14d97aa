// Level index to map id and road name: the remapping, the park rotation and the wrap.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "progression/level/LevelMgr.h"
#include "support/GameTest.h"

namespace {

// Pins down how a level index becomes a map id and a road name. An index normally passes through
// ChangeLevel and then GetLevel, which is what MapOf does; tests that call GetLevel directly leave
// the remapping out. Fixed tables cover the early indexes, while loops and extreme integers check
// that results stay within the map range.
class LevelTablesTest : public dgtest::GameTest {
 protected:
  LevelMgr& mgr = LevelMgr::Instance();
  int MapOf(int index) { return mgr.GetLevel(LevelMgr::ChangeLevel(index)); }
};

TEST_F(LevelTablesTest, FirstTwentyIndexesPickTheirMaps) {
  const int expected[] = {0, 1, 2, 4, 5, 7, 6, 10, 14, 3, 18, 16, 17, 13, 20, 8, 9, 21, 22, 11};
  for (int index = 0; index < 20; ++index) EXPECT_EQ(MapOf(index), expected[index]) << "index " << index;
}

TEST_F(LevelTablesTest, ParkMapsRotateAndWrap) {
  EXPECT_EQ(MapOf(9), 3);
  EXPECT_EQ(MapOf(49), 3);  // 13 park maps later
  EXPECT_EQ(mgr.GetLevel(10 + 3 * 12), 56);
}

TEST_F(LevelTablesTest, EveryIndexLandsOnAnExistingMap) {
  // Level 89 walks to the 62nd non-park id, 75, which wraps to 15.
  EXPECT_EQ(mgr.GetKthNonParkId(62), 75);
  // Map ids end at 69, so 75 has to fold back to an id that has a map.
  EXPECT_EQ(mgr.GetLevel(89), 15);
  for (int index = 0; index < 2000; ++index) {
    const int map = MapOf(index);
    ASSERT_GE(map, 0) << index;
    ASSERT_LT(map, 70) << index;
  }
}

TEST_F(LevelTablesTest, KthNonParkId) {
  // Positions count from 1, so 0 names no id and gives 0.
  EXPECT_EQ(mgr.GetKthNonParkId(0), 0);
  // The gaps at 3, 8, 9, 11, 12 and 15 are park ids, which is why the third entry is 4.
  const int expected[] = {1, 2, 4, 5, 6, 7, 10, 13, 14, 16, 17, 18};
  for (int k = 1; k <= 12; ++k) EXPECT_EQ(mgr.GetKthNonParkId(k), expected[k - 1]);
}

TEST_F(LevelTablesTest, KthNonParkIdIsCountedWithoutWalkingEveryId) {
  // The plain walk, for comparison.
  auto walk = [&](int k) {
    // Needs k of at least 1: the counter is raised before it is compared, so 0 would never match.
    int found = 0;
    for (int id = 1;; ++id) {
      if (std::find(mgr.parkLevelList.begin(), mgr.parkLevelList.end(), id) != mgr.parkLevelList.end()) continue;
      if (++found == k) return id;
    }
  };
  for (int k = 1; k <= 3000; ++k) ASSERT_EQ(mgr.GetKthNonParkId(k), walk(k)) << k;
  // Every park id lies below these, so each is pushed by all thirteen; the largest saturates.
  EXPECT_EQ(mgr.GetKthNonParkId(2000000000), 2000000013);
  // Adding the thirteen skipped ids to the largest int would overflow, so the answer stops there.
  EXPECT_EQ(mgr.GetKthNonParkId(std::numeric_limits<int>::max()), std::numeric_limits<int>::max());
}

TEST_F(LevelTablesTest, ExtremeIndexesStillNameAnExistingMap) {
  // The negative values matter because a plain C++ remainder keeps the sign and would give a map
  // id below 0.
  for (int index : {std::numeric_limits<int>::max(), std::numeric_limits<int>::min(), 2000000000, -1}) {
    const int map = mgr.GetLevel(index);
    EXPECT_GE(map, 0) << index;
    EXPECT_LT(map, 70) << index;
  }
}

TEST_F(LevelTablesTest, RoadNames) {
  struct Case {
    int lv;
    const char* road;
  };
  const Case cases[] = {{0, "Easy_1"},  {2, "Easy_1"},  {3, "Easy_2"},  {5, "Easy_3"},  {10, "Easy_2"},
                        {13, "Easy_4"}, {17, "Easy_5"}, {18, "Easy_6"}, {31, "Easy_5"}, {39, "Easy_3"},
                        {40, "Easy_2"}, {41, "Easy_3"}, {43, "Easy_5"}, {44, "Easy_6"}, {45, "Easy_2"}};
  // From 40 on the listed names fit a cycle of five: 40 and 45 both give Easy_2, 44 gives Easy_6.
  for (const Case& c : cases) EXPECT_EQ(LevelMgr::GetMapStr(c.lv), c.road) << "index " << c.lv;
  for (int lv = 0; lv < 500; ++lv) EXPECT_FALSE(mgr.IsDoubleDragon(lv)) << lv;
}

}  // namespace
