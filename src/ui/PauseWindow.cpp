// Holds the dragons while open; continue, restart and home, and the focus-loss setting.
#include "ui/PauseWindow.h"

#include "engine/ui/Button.h"
#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"
#include "framework/state/GameStateMgr.h"
#include "progression/level/LevelMgr.h"
#include "ui/ScreenChange.h"
#include "ui/SettingsWindow.h"
#include "framework/window/CtrlFinder.h"

bool PauseWindow::PauseOnFocusLoss() { return LocalSave::GetBool(PAUSE_ON_FOCUS_LOSS_KEY, true); }
void PauseWindow::SetPauseOnFocusLoss(bool on) { LocalSave::SetBool(PAUSE_ON_FOCUS_LOSS_KEY, on); }

void PauseWindow::InitCtrl() {
  btnRestart = CtrlFinder::Get<dg::Button>(transform(), "Root/bg/btn_restart");
  btnHome = CtrlFinder::Get<dg::Button>(transform(), "Root/bg/btn_home");
  btnContinue = CtrlFinder::Get<dg::Button>(transform(), "Root/bg/btn_continue");
  soundSwitches.Bind(CtrlFinder::Tr(transform(), "Root/bg/sound"));
  btnSettings = CtrlFinder::Get<dg::Button>(transform(), "Root/bg/btn_settings");
}

void PauseWindow::OnPreOpen() { LevelMgr::DragonCanMove = false; }

void PauseWindow::OnClose() {
  BaseWindow::OnClose();
  LevelMgr::DragonCanMove = true;
}

void PauseWindow::InitMsg() {
  CtrlFinder::OnClick(btnContinue, [this] { CloseWindow(); });
  CtrlFinder::OnClick(btnRestart, [this] { OnBtnRestartClick(); });
  CtrlFinder::OnClick(btnHome, [this] { OnBtnHomeClick(); });
  soundSwitches.InitBtn();
  CtrlFinder::OnClick(btnSettings, [] { WindowMgr::Instance().OpenWindow<SettingsWindow>(true); });
  Send::RegisterMsg(SendType::SettingsChange, BroadcastCallBack(this, &PauseWindow::OnSettingsChange));
}

void PauseWindow::ClearMsg() {
  CtrlFinder::ClearClicks({btnContinue, btnRestart, btnHome, btnSettings});
  soundSwitches.ClearBtn();
  Send::UnregisterMsg(SendType::SettingsChange, BroadcastCallBack(this, &PauseWindow::OnSettingsChange));
}

void PauseWindow::OnBtnRestartClick() {
  Send::SendMsg(SendType::NextLevel, MsgArgs::Of(false));
  CloseWindow();
}

void PauseWindow::OnSettingsChange(const MsgArgs&) { soundSwitches.Refresh(); }

void PauseWindow::OnBtnHomeClick() {
  ScreenChange::To(transform(), GameState::Main, &inChangeWindow);
}
