// Gives the first-failure ticket once, then closes.
#include "ui/NewbiePackWindow.h"

#include "engine/ui/Button.h"
#include "framework/window/CtrlFinder.h"
#include "services/ads/MyAdManager.h"
#include "ui/GameOverWindow.h"

void NewbiePackWindow::InitCtrl() { firstFailRewardBtn = CtrlFinder::Get<dg::Button>(transform(), "Root/bg/btn_buy"); }

void NewbiePackWindow::InitMsg() {
  CtrlFinder::OnClick(firstFailRewardBtn, [this] { OnBtnRewardClick(); });
}

void NewbiePackWindow::ClearMsg() { CtrlFinder::ClearClicks({firstFailRewardBtn}); }

void NewbiePackWindow::OnBtnRewardClick() {
  // Taken once: a second tap while the window closes gives nothing more.
  if (!GameOverWindow::IsFirstGameOver()) return;
  GameOverWindow::SetIsFirstGameOver(false);
  MyAdManager::AddADTicketCount(1);
  CloseWindow();
}
