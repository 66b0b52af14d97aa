// Enters the chosen battle.
#include "app/LevelBattleEntry.h"

#include "framework/state/GameStateMgr.h"

void LevelBattleEntry::Start() {
  // Runs after the start-up component's own start, which picked the first state.
  if (startInBattle && GameStateMgr::Instance().curState != GameState::Battle)
    GameStateMgr::Instance().SwitchState(GameState::Battle);
}
