/*
 * Installs the callbacks that link the back key, the end of a level and the battle queries to
 * their handlers.
 */
#include "ui/ScreenHooks.h"

#include "battle/CastleViewMgr.h"
#include "dragon/LevelOverGate.h"
#include "ui/BattleQueries.h"
#include "ui/GameOverWindow.h"
#include "ui/ScreenKeys.h"

void ScreenHooks::Install() {
  ScreenKeys::Install();
  // The window is looked up when the level ends, not at installation.
  LevelOverGate::SetReceiver([](bool win) {
    if (GameOverWindow* over = GameOverWindow::Instance()) over->OpenWindow(win);
  });
  // Filled only while empty, so an answer set earlier stays.
  if (!BattleQueries::hasCanUseBasket) BattleQueries::hasCanUseBasket = [] { return CastleViewMgr::Instance().HasCanUseBasket(); };
  if (!BattleQueries::hasUnlockFullTurret)
    BattleQueries::hasUnlockFullTurret = [] { return CastleViewMgr::Instance().HasUnlockFullTurret(); };
}
