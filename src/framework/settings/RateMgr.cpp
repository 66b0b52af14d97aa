// Reads and stores whether the player has rated the game.
#include "framework/settings/RateMgr.h"

#include "framework/persistence/LocalSave.h"

void RateMgr::Init() { m_isRate = LocalSave::GetBool(RATE_KEY, false); }

void RateMgr::SetIsRate(bool value) {
  m_isRate = value;
  LocalSave::SetBool(RATE_KEY, value);
}
