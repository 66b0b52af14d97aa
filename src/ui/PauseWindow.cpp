#include "ui/PauseWindow.h"

#include "engine/ui/Button.h"
#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"
#include "framework/state/GameStateMgr.h"
#include "progression/level/LevelMgr.h"
#include "ui/UiFind.h"

bool PauseWindow::PauseOnFocusLoss() { return LocalSave::GetBool(PAUSE_ON_FOCUS_LOSS_KEY, true); }
void PauseWindow::SetPauseOnFocusLoss(bool on) { LocalSave::SetBool(PAUSE_ON_FOCUS_LOSS_KEY, on); }

void PauseWindow::InitCtrl() {
  btnRestart = UiFind::Get<dg::Button>(transform(), "Root/bg/btn_restart");
  btnHome = UiFind::Get<dg::Button>(transform(), "Root/bg/btn_home");
  btnContinue = UiFind::Get<dg::Button>(transform(), "Root/bg/btn_continue");
}

void PauseWindow::OnPreOpen() { LevelMgr::DragonCanMove = false; }

void PauseWindow::OnClose() {
  BaseWindow::OnClose();
  LevelMgr::DragonCanMove = true;
}

void PauseWindow::InitMsg() {
  if (btnContinue) btnContinue->AddListener([this] { CloseWindow(); });
  if (btnRestart) btnRestart->AddListener([this] { OnBtnRestartClick(); });
  if (btnHome) btnHome->AddListener([this] { OnBtnHomeClick(); });
}

void PauseWindow::ClearMsg() {
  for (dg::Button* b : {btnContinue, btnRestart, btnHome})
    if (b) b->RemoveAllListeners();
}

void PauseWindow::OnBtnRestartClick() {
  Send::SendMsg(SendType::NextLevel, MsgArgs::Of(false));
  CloseWindow();
}

void PauseWindow::OnBtnHomeClick() {
  WindowMgr::Instance().ShowWindowChangeMask(transform(), 1.0f, 1.0f,
                                             [] { GameStateMgr::Instance().SwitchState(GameState::Main); }, nullptr);
}
