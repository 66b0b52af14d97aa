// Joins the battle, the chains and the screens: the back key, the game-over receiver, the prop
// and slot offers, the notice of a level that cannot be played, and the battle queries.
#include "game/GameHooks.h"

#include "battle/CastleView.h"
#include "battle/CastleViewMgr.h"
#include "battle/TurretCacheView.h"
#include "dragon/LevelOverGate.h"
#include "dragon/ZumaBallCtrl.h"
#include "services/ads/MyAdManager.h"
#include "ui/ADRewardsWindow.h"
#include "ui/BattleQueries.h"
#include "ui/GameOverWindow.h"
#include "ui/PauseWindow.h"
#include "ui/ScreenKeys.h"

void InstallHooks() {
  ScreenKeys::Install();
  LevelOverGate::SetReceiver([](bool win) {
    if (GameOverWindow* over = GameOverWindow::Instance()) over->OpenWindow(win);
  });
  // A broken prop ball (the chain has already left out Repel and a dragon's last ball) offers
  // its prop.
  ZumaBallCtrl::PropOfferHook = [](PropType prop) { ADRewardsWindow::OpenWindow(false, prop, -1); };
  // A level whose files are damaged is told of, with the way on.
  CastleView::LevelFaultHook = [](int level, const std::string&) { PauseWindow::ShowLevelFault(level); };
  // A tapped lock sign offers that slot.
  TurretCacheView::LockSignHook = [](int parkIndex) {
    ADRewardsWindow::OpenWindow(false, PropType::UnlockTurret, parkIndex);
  };
  if (!BattleQueries::hasCanUseBasket)
    BattleQueries::hasCanUseBasket = [] { return CastleViewMgr::Instance().HasCanUseBasket(); };
  if (!BattleQueries::hasUnlockFullTurret)
    BattleQueries::hasUnlockFullTurret = [] { return CastleViewMgr::Instance().HasUnlockFullTurret(); };
}

void ClearHooks() {
  LevelOverGate::Clear();
  ZumaBallCtrl::PropOfferHook = nullptr;
  CastleView::LevelFaultHook = nullptr;
  TurretCacheView::LockSignHook = nullptr;
  BattleQueries::hasCanUseBasket = nullptr;
  BattleQueries::hasUnlockFullTurret = nullptr;
  MyAdManager::interADDoneCallback = nullptr;
}
