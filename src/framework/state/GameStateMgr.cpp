// The state switch: closes every group's windows and opens the new state's screen.
#include "framework/state/GameStateMgr.h"

#include "engine/log/Log.h"
#include "framework/state/BattleMgr.h"
#include "framework/window/LoadingWindow.h"
#include "framework/window/WindowMgr.h"

void GameStateMgr::SwitchState(GameState state) {
  if (state == curState) dg::Log::Error("The Same State, Please Check Code");
  preState = curState;
  curState = state;

  // One group per state: every open window of groups 0 to 4 closes on each switch.
  for (int group = 0; group <= 4; ++group) WindowMgr::Instance().CloseGroupWindow(group);
  // The screens of the later states are opened by name, so that a state whose window does not
  // exist yet logs its missing template instead of failing to build.
  switch (state) {
    case GameState::None: break;
    case GameState::Loading: WindowMgr::Instance().OpenWindow<LoadingWindow>(true); break;
    case GameState::Main:
      BattleMgr::Instance().StartBattle(BattleState::Wait);
      WindowMgr::Instance().OpenWindow("MainWindow", true);
      break;
    case GameState::Battle:
      BattleMgr::Instance().StartBattle(BattleState::Game);
      WindowMgr::Instance().OpenWindow("BattleWindow", true);
      break;
    case GameState::GameOver: WindowMgr::Instance().OpenWindow("GameOverWindow", true); break;
    default: dg::Log::Error("Undefined:" + GameStateName(state)); break;
  }
}
