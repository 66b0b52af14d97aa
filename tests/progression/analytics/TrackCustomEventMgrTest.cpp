// Level event rules: the 300 cap, the milestone series and the floored defeat progress.
#include "progression/analytics/TrackCustomEventMgr.h"

#include <gtest/gtest.h>

#include "framework/persistence/LocalSave.h"
#include "progression/level/LevelMgr.h"
#include "services/RecordingSdk.h"
#include "support/GameTest.h"

namespace {

using Calls = std::vector<std::string>;

// Apart from the milestone scan, the tests compare the exact list of calls the recording SDK
// collected, so a missing, extra or reordered report fails. Tests that loop over cases empty that
// list before each one.
class TrackCustomEventMgrTest : public dgtest::GameTest {
 protected:
  dgtest::RecordingSdk& sdk = dgtest::RecordingSdk::Install();
};

TEST_F(TrackCustomEventMgrTest, MilestoneSeries) {
  std::vector<int> milestones;
  // The scan starts below 1 and runs past 500, so -1, 0 and 501 to 520 must yield nothing.
  for (int level = -1; level <= 520; ++level)
    if (TrackCustomEventMgr::ShouldTrackLevel(level)) milestones.push_back(level);
  std::vector<int> expected = {1, 2, 4, 6, 8, 10, 12, 15, 18, 21, 24, 27, 31, 35, 39, 43, 47};
  for (int m = 52; m <= 197; m += 5) expected.push_back(m);
  // The steps of five end at 197, so 202 is no milestone.
  for (int m = 230; m <= 500; m += 30) expected.push_back(m);
  EXPECT_EQ(milestones, expected);
}

TEST_F(TrackCustomEventMgrTest, TotalEventSendsMilestoneOnlyForMilestones) {
  struct Case {
    int level;
    Calls calls;
  };
  // Cap and milestones are independent: 300 still sends the total, 301 sends nothing, and 320 =
  // 230 + 3 * 30 sends its milestone without a total.
  const Case cases[] = {
      {12, {"attribution LevelComplete_12", "total"}},
      {13, {"total"}},
      {47, {"attribution LevelComplete_47", "total"}},
      {48, {"total"}},
      {52, {"attribution LevelComplete_52", "total"}},
      {230, {"attribution LevelComplete_230", "total"}},
      {240, {"total"}},
      {300, {"total"}},
      {301, {}},
      {320, {"attribution LevelComplete_320"}},
  };
  for (const Case& c : cases) {
    sdk.calls.clear();
    TrackCustomEventMgr::LevelTotalEvent(c.level);
    EXPECT_EQ(sdk.calls, c.calls) << "level " << c.level;
  }
}

TEST_F(TrackCustomEventMgrTest, CustomEventsStopAboveTheCap) {
  // The cap looks at the level argument; the overload without a level has none to check.
  TrackCustomEventMgr::TrackCustomEvent(300, "Level_Success", {int64_t{300}});
  TrackCustomEventMgr::TrackCustomEvent(301, "Level_Success", {int64_t{301}});
  TrackCustomEventMgr::TrackCustomEvent("Anything", {std::string("x")});
  EXPECT_EQ(sdk.calls, (Calls{"event Level_Success 300", "event Anything x"}));
}

TEST_F(TrackCustomEventMgrTest, DefeatReportsProgressFlooredToFive) {
  TrackCustomEventMgr::LevelFailEvent(7, 37.9);
  TrackCustomEventMgr::LevelFailEvent(8, 5.0);
  // Above the cap only the custom event is dropped; the plain fail report still goes out.
  TrackCustomEventMgr::LevelFailEvent(301, 99.0);
  EXPECT_EQ(sdk.calls,
            (Calls{"event Level_Fail 7 35", "fail Level_7", "event Level_Fail 8 5", "fail Level_8", "fail Level_301"}));
}

TEST_F(TrackCustomEventMgrTest, TheLosePathReportsTheCurrentLevelAndItsDestroyedShare) {
  // The saved level counts from 0, so 6 is reported as level 7.
  LocalSave::SetInt("ROOM_CUR_LEVEL", 6);
  LevelMgr& mgr = LevelMgr::Instance();
  mgr.Init();
  ASSERT_NE(mgr.curData, nullptr);
  // The share is (all - left) / all: 379 of 1000 is 37.9 %, floored to 35. With no balls at all it
  // must be 0, not a division by zero.
  struct Case {
    int all, left;
    const char* event;
  } cases[] = {{1000, 621, "event Level_Fail 7 35"},
               {5, 3, "event Level_Fail 7 40"},
               {5, 5, "event Level_Fail 7 0"},
               {10, 0, "event Level_Fail 7 100"},
               {0, 0, "event Level_Fail 7 0"}};
  for (const Case& c : cases) {
    sdk.calls.clear();
    mgr.curData->AllBallCount = c.all;
    mgr.CurProductCount = c.left;
    TrackCustomEventMgr::SendLevelFail();
    EXPECT_EQ(sdk.calls, (Calls{c.event, "fail Level_7"})) << c.all << " " << c.left;
  }
}

}  // namespace
