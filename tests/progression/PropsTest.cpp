// Prop counts (clamped, persisted), the UseProp flags and the two 10-second timers.
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"
#include "framework/state/DragonHold.h"
#include "progression/level/LevelMgr.h"
#include "support/GameTest.h"

namespace {

// Checks prop counts and the two timed props from the outside: tests send UseProp messages or add
// counts, and the fixture's two listeners record the refreshes and the props that were switched
// off. InitMsg has to run before any UseProp message is sent, as the tests expect the manager to
// react to them. Time passes only through Battle, which steps the engine and then updates both
// timers by hand.
class PropsTest : public dgtest::GameTest {
 protected:
  PropsTest() {
    mgr.levelInfo = std::make_unique<LevelInfo>();
    mgr.InitMsg();
    Send::RegisterMsg(SendType::RefreshPropCount,
                      BroadcastCallBack(this, "count", [this](const MsgArgs&) { ++refreshes; }));
    Send::RegisterMsg(SendType::UseProp, BroadcastCallBack(this, "use", [this](const MsgArgs& a) {
                        // Argument 1 says whether the prop is switched on; only the off messages
                        // are kept, so the list shows which timers ended and in what order.
                        if (!a.Get<bool>(1)) ends.push_back(a.Get<PropType>(0));
                      }));
  }
  // Steps frames the way the battle loop does: the frame, then both timers.
  void Battle(float seconds) {
    // Sixty frames make a second. Adding 0.5 rounds to the nearest frame, as a product such as
    // 5.9f * 60 may fall just under 354 and lose a frame when cut to an int.
    for (int i = 0, n = static_cast<int>(seconds * 60 + 0.5f); i < n; ++i) {
      Step();
      mgr.UpdateReducer();
      mgr.UpdateAtkRange();
    }
  }

  LevelMgr& mgr = LevelMgr::Instance();
  int refreshes = 0;
  std::vector<PropType> ends;
};

TEST_F(PropsTest, CountsAreClampedStoredAndAnnounced) {
  struct Case {
    PropType prop;
    int start, add, expected;
    const char* key;
  };
  const Case cases[] = {
      {PropType::AtkRange, 99, 1, 99, "PROP_AtkRange_USETIMES_KEY"},
      {PropType::Reducer, 1, -5, 0, "PROP_Reducer_USETIMES_KEY"},
      {PropType::Sort, 3, 2, 5, "PROP_Sort_USETIMES_KEY"},
      {PropType::Eliminate, 0, 2147483647, 99, "PROP_Eliminate_USETIMES_KEY"},
  };
  for (const Case& c : cases) {
    // Counts stop at 0, so taking away 1000 empties the prop whatever it held, and the next call
    // sets exactly the start value.
    mgr.AddPropUseCount(c.prop, -1000);
    mgr.AddPropUseCount(c.prop, c.start);
    refreshes = 0;
    mgr.AddPropUseCount(c.prop, c.add);
    EXPECT_EQ(mgr.levelInfo->GetPropUseCount(c.prop), c.expected) << c.key;
    EXPECT_EQ(LocalSave::GetInt(c.key, -1), c.expected) << c.key;
    // The refresh is sent even when the limit leaves the count unchanged, as with 99 + 1.
    EXPECT_EQ(refreshes, 1) << c.key;
  }
  // These kinds keep no count: adding 3 leaves 0, yet the refresh still goes out.
  for (PropType other : {PropType::None, PropType::Repel, PropType::UnlockTurret}) {
    refreshes = 0;
    mgr.AddPropUseCount(other, 3);
    EXPECT_EQ(mgr.levelInfo->GetPropUseCount(other), 0);
    EXPECT_EQ(refreshes, 1);
  }
}

TEST_F(PropsTest, UsePropSetsTheFlags) {
  LevelMgr::InUseEliminateProp = true;
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::Eliminate, true));
  EXPECT_TRUE(LevelMgr::InUseEliminateProp);  // the battle scene arms it, not the manager
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::Eliminate, false));
  EXPECT_FALSE(LevelMgr::InUseEliminateProp);
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::Reducer, true));
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::AtkRange, true));
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::UnlockTurret, true, 4));
  EXPECT_TRUE(LevelMgr::InUseReducerProp);
  EXPECT_TRUE(LevelMgr::InUseAtkRangeProp);
}

TEST_F(PropsTest, ReducerRunsTenSecondsOfUncoveredTimeAndEndsOnce) {
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::Reducer, true));
  Battle(4);
  // Progress runs down from 1: four of ten seconds used leave 0.6.
  EXPECT_NEAR(mgr.GetReducerProgress(), 0.6f, 1e-3f);
  DragonHold::Hold("PauseWindow");  // a pause window covers the battle for 30 seconds
  Battle(30);
  // The 30 held seconds do not count, or the timer would have ended three times over.
  EXPECT_TRUE(LevelMgr::InUseReducerProp);
  DragonHold::Release("PauseWindow");
  Battle(5.9f);
  // 4 + 5.9 is 9.9 seconds, and the next 0.2 makes 10.1. Staying a tenth away on either side keeps
  // float rounding from deciding the result.
  EXPECT_TRUE(ends.empty());
  Battle(0.2f);
  EXPECT_EQ(ends, std::vector<PropType>{PropType::Reducer});
  EXPECT_FALSE(LevelMgr::InUseReducerProp);
  EXPECT_FLOAT_EQ(mgr.GetReducerProgress(), 1.0f);
  Battle(20);
  // Twenty more seconds would be enough for a second end if the timer were still running.
  EXPECT_EQ(ends.size(), 1u);
}

TEST_F(PropsTest, BothTimersRunSideBySide) {
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::AtkRange, true));
  Battle(5);
  Send::SendMsg(SendType::UseProp, MsgArgs::Of(PropType::Reducer, true));
  // AtkRange is now at 10.1 seconds and Reducer at 5.1, so only the first has ended; five more
  // seconds finish the second.
  Battle(5.1f);
  EXPECT_EQ(ends, std::vector<PropType>{PropType::AtkRange});
  Battle(5);
  EXPECT_EQ(ends, (std::vector<PropType>{PropType::AtkRange, PropType::Reducer}));
}

}  // namespace
