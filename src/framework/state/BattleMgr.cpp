// Writes the battle state and announces it on the bus.
#include "framework/state/BattleMgr.h"

#include "framework/bus/Send.h"

void BattleMgr::StartBattle(BattleState _state) {
  state = _state;
  Send::SendMsg(SendType::StartBattle, MsgArgs::Of(state));
}
