// The free chest: when it shows, its timer text and what opening it gives.
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"
#include "progression/level/LevelMgr.h"
#include "support/GameTest.h"

namespace {

// Checks the free chest through the shared LevelMgr singleton: a test sets a level index or a
// number of elapsed seconds, calls the chest functions, then compares what the getters answer with
// what LocalSave holds. The constructor hands the manager a new LevelInfo by hand, without Init.
// The test of tampered values goes the other way round: it writes the stored keys first and then
// calls Init on a reset world.
class ChestTest : public dgtest::GameTest {
 protected:
  ChestTest() { mgr.levelInfo = std::make_unique<LevelInfo>(); }
  void AtIndex(int index) { mgr.levelInfo->SetCurLevel(index); }

  LevelMgr& mgr = LevelMgr::Instance();
};

TEST_F(ChestTest, ShowsFromTheSecondLevelAndEveryTwentyLevelsAfterOpening) {
  AtIndex(0);
  EXPECT_FALSE(mgr.CanShowChest());
  AtIndex(1);
  EXPECT_TRUE(mgr.CanShowChest());
  AtIndex(25);
  // Opening stores the current index, 25, so the chest stays hidden up to 44 and comes back at 25
  // + 20 = 45.
  LevelMgr::OpenChest();
  EXPECT_EQ(LocalSave::GetInt("CHEST_OPEN_LEVEL_KEY", -1), 25);
  for (int index : {25, 30, 44}) {
    AtIndex(index);
    EXPECT_FALSE(mgr.CanShowChest()) << index;
  }
  AtIndex(45);
  EXPECT_TRUE(mgr.CanShowChest());
}

TEST_F(ChestTest, TimerTextAndProgress) {
  struct Case {
    int seconds;
    const char* text;
    float progress;
  };
  // The stored seconds count up while the text counts down from five minutes: 61 seconds in, 239
  // are left, shown as 03:59.
  const Case cases[] = {{0, "05:00", 0.0f},
                        {61, "03:59", 61 / 300.0f},
                        {299, "00:01", 299 / 300.0f},
                        {300, "00:00", 1.0f}};
  for (const Case& c : cases) {
    LevelMgr::SetChestTime(c.seconds);
    EXPECT_EQ(LevelMgr::GetChestTimeStr(), c.text);
    EXPECT_FLOAT_EQ(LevelMgr::GetChestProgress(), c.progress);
    EXPECT_EQ(LocalSave::GetInt("CHEST_TIME_KEY", -1), c.seconds);
  }
}

TEST_F(ChestTest, OpeningGivesTwoSortsAndOneAtkRange) {
  int refreshes = 0;
  Send::RegisterMsg(SendType::RefreshPropCount, BroadcastCallBack(this, "count", [&](const MsgArgs&) { ++refreshes; }));
  AtIndex(3);
  LevelMgr::SetChestTime(300);
  LevelMgr::OpenChest();
  EXPECT_EQ(LevelMgr::ChestTime(), 0);
  EXPECT_EQ(LevelMgr::ChestLevel(), 3);
  EXPECT_EQ(mgr.levelInfo->GetPropUseCount(PropType::Sort), 2);
  EXPECT_EQ(mgr.levelInfo->GetPropUseCount(PropType::AtkRange), 1);
  // One announcement for each kind of prop, not for each unit: three props in two kinds make two.
  EXPECT_EQ(refreshes, 2);
}

TEST_F(ChestTest, TamperedStoredValuesArePlayedAtTheNearestEndAndLoggedOnce) {
  struct Case {
    int time, level;      // as stored
    int seconds, opened;  // as played
  };
  const Case cases[] = {{-2147483648, 2147483647, 0, 99999}, {2147483647, -2147483648, 300, 0}, {150, 30, 150, 30}};
  for (const Case& c : cases) {
    dgtest::ResetWorld();
    log.Clear();
    LocalSave::SetInt("CHEST_TIME_KEY", c.time);
    LocalSave::SetInt("CHEST_OPEN_LEVEL_KEY", c.level);
    // Fetched again after ResetWorld, so nothing here leans on the fixture's reference, which was
    // taken before the reset.
    LevelMgr& fresh = LevelMgr::Instance();
    fresh.Init();
    EXPECT_EQ(LevelMgr::ChestTime(), c.seconds) << c.time;
    EXPECT_EQ(LevelMgr::ChestLevel(), c.opened) << c.level;
    const int s = 300 - c.seconds;
    EXPECT_EQ(LevelMgr::GetChestTimeStr(), fmt::format("{:02d}:{:02d}", s / 60, s % 60));
    fresh.levelInfo->SetCurLevel(50);
    // An opened level of 0 counts as never opened, so index 50 shows the chest. With 30 it shows
    // exactly at the limit, 30 + 20; with 99999 it stays hidden.
    EXPECT_EQ(fresh.CanShowChest(), c.opened == 0 || 50 >= c.opened + 20) << c.level;
    // In each row both values are out of range or both are in it, so comparing the time alone
    // gives the expected count for both keys.
    const size_t expected = c.time == c.seconds ? 0 : 1;
    EXPECT_EQ(log.Count(dg::LogLevel::Error, "\"CHEST_TIME_KEY\" is outside 0..300"), expected);
    EXPECT_EQ(log.Count(dg::LogLevel::Error, "\"CHEST_OPEN_LEVEL_KEY\" is outside 0..99999"), expected);
  }
}

TEST_F(ChestTest, EveryFifthLevelIsABossLevel) {
  // Indexes start at 0, so index 4 is the fifth level.
  for (int index : {4, 9, 14}) {
    AtIndex(index);
    EXPECT_TRUE(mgr.levelInfo->IsBossLv()) << index;
  }
  for (int index : {0, 5, 13}) {
    AtIndex(index);
    EXPECT_FALSE(mgr.levelInfo->IsBossLv()) << index;
  }
}

}  // namespace
