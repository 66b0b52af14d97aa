// Switches the application state: closes the window groups and opens the state's window.
#pragma once

#include "framework/core/Singleton.h"
#include "framework/state/GameState.h"

class GameStateMgr : public Singleton<GameStateMgr> {
 public:
  GameState curState = GameState::None;
  GameState preState = GameState::None;

  void Init() {}
  void Clear() {}
  // Switching to the current state logs an error and is still carried out in full.
  void SwitchState(GameState state);

 private:
  friend class Singleton<GameStateMgr>;
  GameStateMgr() = default;
};
