// Start-up on a fresh data folder: the first level is generated, the battle starts and both
// begin events are sent once; a later start reports nothing.
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "framework/core/Singleton.h"
#include "battle/CastleViewMgr.h"
#include "framework/launch/Launch.h"
#include "framework/persistence/LocalSave.h"
#include "framework/state/BattleMgr.h"
#include "framework/state/GameStateMgr.h"
#include "progression/ProgressionTest.h"
#include "progression/level/LevelMgr.h"

namespace {

using Calls = std::vector<std::string>;

class StartUpTest : public dgtest::ProgressionTest {
 protected:
  void Boot() {
    dg::GameObject::Create("Launch")->AddComponent<Launch>();
    Step();
  }
};

TEST_F(StartUpTest, FreshFolderGeneratesTheFirstLevelAndReportsItOnce) {
  Boot();
  ASSERT_TRUE(LevelMgr::Instance().curData);
  EXPECT_EQ(LevelMgr::Instance().curData->LevelID, 0);
  EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Battle);
  EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
  EXPECT_EQ(sdk.calls, (Calls{"event Level_Begin_NoRepeat 1", "event Level_Begin_Repeat 1", "start Level_1"}));
  EXPECT_EQ(LocalSave::GetInt("GameCount", 0), 1);
  EXPECT_TRUE(log.Contains("当前难度:Mode_1"));
}

TEST_F(StartUpTest, LaterStartReportsNothingAndShowsTheMainScreen) {
  LocalSave::SetInt("GameCount", 3);
  LocalSave::SetInt("ROOM_CUR_LEVEL", 4);
  Boot();
  EXPECT_TRUE(sdk.calls.empty());
  EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Main);
  EXPECT_EQ(LevelMgr::Instance().curData->LevelID, 5);
  EXPECT_EQ(LocalSave::GetInt("GameCount", 0), 4);
}

TEST_F(StartUpTest, PropTimersRunOnlyInTheBattle) {
  Boot();
  const int before = CastleViewMgr::Instance().updateCount();
  LevelMgr::InUseReducerProp = true;
  Step(60);
  EXPECT_NEAR(LevelMgr::Instance().reducerTime, 1.0f, 1e-3f);
  EXPECT_EQ(CastleViewMgr::Instance().updateCount() - before, 60);
  BattleMgr::Instance().StartBattle(BattleState::Wait);
  Step(60);
  EXPECT_NEAR(LevelMgr::Instance().reducerTime, 1.0f, 1e-3f);
  EXPECT_EQ(CastleViewMgr::Instance().updateCount() - before, 60);
}

}  // namespace
