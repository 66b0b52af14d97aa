#include "ui/NewbiePackWindow.h"

#include "engine/ui/Button.h"
#include "services/ads/MyAdManager.h"
#include "ui/GameOverWindow.h"
#include "ui/UiFind.h"

void NewbiePackWindow::InitCtrl() { firstFailRewardBtn = UiFind::Get<dg::Button>(transform(), "Root/bg/btn_buy"); }

void NewbiePackWindow::InitMsg() {
  UiFind::OnClick(firstFailRewardBtn, [this] { OnBtnRewardClick(); });
}

void NewbiePackWindow::ClearMsg() {
  UiFind::ClearClicks({firstFailRewardBtn});
}

void NewbiePackWindow::OnBtnRewardClick() {
  // Taken once: a second tap while the window closes gives nothing more.
  if (!GameOverWindow::IsFirstGameOver()) return;
  GameOverWindow::SetIsFirstGameOver(false);
  MyAdManager::AddADTicketCount(1);
  CloseWindow();
}
