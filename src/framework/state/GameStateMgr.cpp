#include "framework/state/GameStateMgr.h"

#include "engine/log/Log.h"
#include "framework/state/BattleMgr.h"

void GameStateMgr::SwitchState(GameState state) {
  if (state == curState) dg::Log::Error("The Same State, Please Check Code");
  preState = curState;
  curState = state;

  // Window groups 0 to 4 close here, and each state opens its window below, once the window
  // manager exists.
  switch (state) {
    case GameState::None:
      break;
    case GameState::Loading:
      break;
    case GameState::Main:
      BattleMgr::Instance().StartBattle(BattleState::Wait);
      break;
    case GameState::Battle:
      BattleMgr::Instance().StartBattle(BattleState::Game);
      break;
    case GameState::GameOver:
      break;
    default:
      dg::Log::Error("Undefined:" + GameStateName(state));
      break;
  }
}
