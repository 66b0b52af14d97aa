// State switches: battle state per switch, StartBattle posted, same-state and undefined errors.
#include <gtest/gtest.h>

#include "framework/bus/Send.h"
#include "framework/state/BattleMgr.h"
#include "framework/state/GameStateMgr.h"
#include "support/GameTest.h"

namespace {
// Collects the battle state carried by each StartBattle message, so that a test can tell a state
// that was merely set from one that was also announced.
class GameStateMgrTest : public dgtest::GameTest {
 protected:
  GameStateMgrTest() {
    Send::RegisterMsg(SendType::StartBattle, BroadcastCallBack(this, "record", [this](const MsgArgs& a) {
                        posted.push_back(a.Get<BattleState>(0));
                      }));
  }
  std::vector<BattleState> posted;
};
}  // namespace

// The posts column is a running total over the whole sequence. Loading and GameOver set Wait
// without announcing it, while Battle and Main each add one message: 0, 1, 2, 2.
TEST_F(GameStateMgrTest, EachStateSetsTheBattleState) {
  auto& gsm = GameStateMgr::Instance();
  struct Case {
    GameState to;
    BattleState battle;
    size_t posts;
  } cases[] = {
      {GameState::Loading, BattleState::Wait, 0},
      {GameState::Battle, BattleState::Game, 1},
      {GameState::Main, BattleState::Wait, 2},
      {GameState::GameOver, BattleState::Wait, 2},
  };
  // Each switch must record the state it left, beginning with None before the first.
  GameState prev = GameState::None;
  for (const auto& c : cases) {
    gsm.SwitchState(c.to);
    EXPECT_EQ(gsm.curState, c.to);
    EXPECT_EQ(gsm.preState, prev);
    EXPECT_EQ(BattleMgr::Instance().state, c.battle);
    EXPECT_EQ(posted.size(), c.posts);
    prev = c.to;
  }
  EXPECT_EQ(posted, (std::vector<BattleState>{BattleState::Game, BattleState::Wait}));
  // Each state opens its window; the only errors are the screens whose templates do not
  // exist yet.
  for (const auto& e : log.entries()) {
    if (e.level != dg::LogLevel::Error) continue;
    EXPECT_TRUE(e.text.find("Win_") != std::string::npos || e.text.find("无法获得窗口") != std::string::npos ||
                e.text.find("open window fail window is null") != std::string::npos)
        << e.text;
  }
}

TEST_F(GameStateMgrTest, SameStateLogsAndStillSwitches) {
  auto& gsm = GameStateMgr::Instance();
  gsm.SwitchState(GameState::Main);
  gsm.SwitchState(GameState::Main);
  EXPECT_EQ(log.Count(dg::LogLevel::Error, "The Same State, Please Check Code"), 1u);
  EXPECT_EQ(posted.size(), 2u);  // the switch was carried out again
  // The repeated switch also moves the current state into preState, so Main is now its own
  // predecessor and the state before it is forgotten.
  EXPECT_EQ(gsm.preState, GameState::Main);
}

TEST_F(GameStateMgrTest, UndefinedStateIsLoggedByNumber) {
  // The cast makes a value with no named state. It is reported by its number, and no battle state
  // is announced.
  GameStateMgr::Instance().SwitchState(static_cast<GameState>(7));
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "Undefined:7"));
  EXPECT_TRUE(posted.empty());
}
