// Enters the chosen battle.
#include "app/AutoPlay.h"

#include "framework/state/GameStateMgr.h"

void AutoPlay::Start() {
  // Runs after the start-up component's own start, which picked the first state.
  if (startInBattle && GameStateMgr::Instance().curState != GameState::Battle)
    GameStateMgr::Instance().SwitchState(GameState::Battle);
}
