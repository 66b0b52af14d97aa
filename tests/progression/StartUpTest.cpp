// Start-up on a fresh data folder: the first level is generated, the battle starts and both
// begin events are sent once; a later start reports nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <limits>

#include "battle/CastleViewMgr.h"
#include "engine/core/StoreFile.h"
#include "engine/scene/GameObject.h"
#include "framework/core/Singleton.h"
#include "framework/persistence/LocalSave.h"
#include "framework/state/BattleMgr.h"
#include "framework/state/GameStateMgr.h"
#include "game/Launch.h"
#include "progression/ProgressionTest.h"
#include "progression/level/LevelMgr.h"
#include "support/TempDir.h"

namespace {

using Calls = std::vector<std::string>;

// Boots the game inside the test engine and checks what start-up leaves behind: the game and
// battle state, the generated level, the stored counters and the analytics calls caught by the
// recorder. Each test prepares LocalSave first and then calls Boot, since start-up acts on the
// values it finds there. A GameCount already in the store is what makes a start a later one, which
// opens the main screen and sends no begin events.
class StartUpTest : public dgtest::ProgressionTest {
 protected:
  void Boot() {
    dg::GameObject::Create("Launch")->AddComponent<Launch>();
    // One frame is enough for Launch to finish the start-up the tests look at.
    Step();
  }
};

TEST_F(StartUpTest, FreshFolderGeneratesTheFirstLevelAndReportsItOnce) {
  Boot();
  ASSERT_TRUE(LevelMgr::Instance().curData);
  EXPECT_EQ(LevelMgr::Instance().curData->LevelID, 0);
  EXPECT_EQ(GameStateMgr::Instance().curState, GameState::Battle);
  EXPECT_EQ(BattleMgr::Instance().state, BattleState::Game);
  // The events number levels from 1, so index 0 is reported as level 1.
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
  // LevelID is the map id and not the index: index 4 is remapped to map 5.
  EXPECT_EQ(LevelMgr::Instance().curData->LevelID, 5);
  EXPECT_EQ(LocalSave::GetInt("GameCount", 0), 4);
}

TEST_F(StartUpTest, AStoredLevelOutsideTheKeptRangeIsClampedAndNeverOverflows) {
  struct Case {
    int stored;
    int played;
  };
  const Case cases[] = {{std::numeric_limits<int>::max(), BaseInfo::kMaxLevel},
                        {2000000000, BaseInfo::kMaxLevel},
                        {std::numeric_limits<int>::min(), 0},
                        {-1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    // Every case boots in a world of its own, and its values are stored after the reset and before
    // the Boot that reads them.
    dgtest::ResetWorld();
    log.Clear();
    LocalSave::SetInt("GameCount", 3);
    LocalSave::SetInt("ROOM_CUR_LEVEL", c.stored);
    Boot();
    auto& info = *LevelMgr::Instance().levelInfo;
    EXPECT_EQ(info.CurLevel(), c.played);
    // The log names the value as it was stored, not the clamped one.
    EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Stored level index " + std::to_string(c.stored)));
    ASSERT_TRUE(LevelMgr::Instance().curData);
    EXPECT_GE(LevelMgr::Instance().curData->LevelID, 0);
    // Winning the last kept level keeps the index in range.
    info.NextLevel(true);
    EXPECT_GE(LocalSave::GetInt("ROOM_CUR_LEVEL", -1), 0);
    EXPECT_LE(LocalSave::GetInt("ROOM_CUR_LEVEL", -1), BaseInfo::kMaxLevel);
  }
}

TEST_F(StartUpTest, TheStartCountStopsAtTheLargestInt) {
  LocalSave::SetInt("GameCount", std::numeric_limits<int>::max());
  Boot();
  // One more start would overflow the int, so the count stays where it is.
  EXPECT_EQ(LocalSave::GetInt("GameCount", 0), std::numeric_limits<int>::max());
  // Still a later start, not a first one.
  EXPECT_TRUE(sdk.calls.empty());
}

TEST_F(StartUpTest, AFolderThatCannotBeLockedStillReadsTheSaveAndReportsNoFirstStart) {
  dgtest::TempDir dir;
  ASSERT_EQ(dg::StoreFile::Open(engine(), dir.path()), dg::StoreFile::OpenResult::Opened);
  LocalSave::SetInt("GameCount", 3);
  LocalSave::SetInt("ROOM_CUR_LEVEL", 4);
  // Lets go of the first opening, so the values checked after Boot have to come from the second
  // one.
  engine().store().Open(nullptr);
  // As in a read-only folder: the lock file can be neither made nor opened.
  std::filesystem::remove(dir.path() / dg::StoreFile::kLockName);
  // The link points into a folder that does not exist, so the lock can be neither opened nor
  // created through it. Unlike permission bits, this also holds when the tests run as root.
  std::filesystem::create_symlink(dir.path() / "gone" / "lock", dir.path() / dg::StoreFile::kLockName);
  ASSERT_EQ(dg::StoreFile::Open(engine(), dir.path()), dg::StoreFile::OpenResult::ReadOnly);
  Boot();
  EXPECT_TRUE(sdk.calls.empty());
  EXPECT_EQ(LevelMgr::Instance().levelInfo->CurLevel(), 4);
  // The count still goes from 3 to 4 for this run, although the store was opened as ReadOnly.
  EXPECT_EQ(LocalSave::GetInt("GameCount", 0), 4);
  // The local folder is removed when the test body ends, before the fixture goes, so the store
  // must let go of it here.
  engine().store().Open(nullptr);
}

TEST_F(StartUpTest, PropTimersRunOnlyInTheBattle) {
  Boot();
  const int before = CastleViewMgr::Instance().updateCount();
  LevelMgr::InUseReducerProp = true;
  Step(60);
  // Sixty frames add one second to the timer, and the castle view is updated once in each of them.
  EXPECT_NEAR(LevelMgr::Instance().reducerTime, 1.0f, 1e-3f);
  EXPECT_EQ(CastleViewMgr::Instance().updateCount() - before, 60);
  // The prop flag stays set, so it is the Wait state alone that stops both the timer and the
  // castle updates.
  BattleMgr::Instance().StartBattle(BattleState::Wait);
  Step(60);
  EXPECT_NEAR(LevelMgr::Instance().reducerTime, 1.0f, 1e-3f);
  EXPECT_EQ(CastleViewMgr::Instance().updateCount() - before, 60);
}

}  // namespace
