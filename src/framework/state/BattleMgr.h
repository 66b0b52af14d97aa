// Holds the battle state; only StartBattle writes it.
#pragma once

#include "framework/core/Singleton.h"
#include "framework/state/GameState.h"

class BattleMgr : public Singleton<BattleMgr> {
 public:
  BattleState state = BattleState::Wait;

  void Init() {}
  void Clear() {}
  void InitMsg() {}
  void ClearMsg() {}
  // Sets the state, then posts StartBattle with it.
  void StartBattle(BattleState _state);

 private:
  friend class Singleton<BattleMgr>;
  BattleMgr() = default;
};
