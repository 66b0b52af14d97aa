// Holds the dragons while open; continue, restart and home, and the focus-loss setting; the
// notice of a level that cannot be played.
#include "ui/PauseWindow.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/bus/Send.h"
#include "framework/persistence/LocalSave.h"
#include "framework/state/GameStateMgr.h"
#include "framework/util/Util.h"
#include "framework/window/CtrlFinder.h"
#include "framework/window/WindowMgr.h"
#include "progression/level/LevelMgr.h"
#include "ui/ScreenChange.h"
#include "ui/SettingsWindow.h"

// Runs one window in two modes, chosen by faultLevel: -1 is an ordinary pause, zero or more is the
// notice of a damaged level. ShowLevelFault sets the mode, OnPreOpen words the window to suit and
// OnPreClose puts it back to pause. Continuing from the notice only notes the next level in
// nextLevel_; OnClose then records it and asks for it to be built.
bool PauseWindow::PauseOnFocusLoss() { return LocalSave::GetBool(PAUSE_ON_FOCUS_LOSS_KEY, true); }
void PauseWindow::SetPauseOnFocusLoss(bool on) { LocalSave::SetBool(PAUSE_ON_FOCUS_LOSS_KEY, on); }

void PauseWindow::InitCtrl() {
  btnRestart = CtrlFinder::Get<dg::Button>(transform(), "Root/bg/btn_restart");
  btnHome = CtrlFinder::Get<dg::Button>(transform(), "Root/bg/btn_home");
  btnContinue = CtrlFinder::Get<dg::Button>(transform(), "Root/bg/btn_continue");
  soundSwitches.Bind(CtrlFinder::Tr(transform(), "Root/bg/sound"));
  txtTitle = CtrlFinder::Get<dg::Text>(transform(), "Root/bg/title/Text");
  txtMsg = CtrlFinder::Get<dg::Text>(transform(), "Root/bg/msg");
  txtContinue = CtrlFinder::Get<dg::Text>(transform(), "Root/bg/btn_continue/txt");
  btnSettings = CtrlFinder::Get<dg::Button>(transform(), "Root/bg/btn_settings");
}

void PauseWindow::ShowLevelFault(int level) {
  PauseWindow* win = Instance();
  if (!win) return;
  // Set before the window is opened, because OnPreOpen picks the texts and buttons by it.
  win->faultLevel = level;
  WindowMgr::Instance().OpenWindow<PauseWindow>(true);
}

void PauseWindow::OnPreOpen() {
  // Restarting a level that cannot be built would only show this again.
  const bool fault = faultLevel >= 0;
  Util::SetText(txtTitle, fault ? "Cannot play" : "Paused");
  // The index counts from zero, so level 4 is announced as "Level 5".
  if (fault) Util::SetTextFormat(txtMsg, "Level {0}'s files are damaged.", {std::to_string(faultLevel + 1)});
  else Util::SetText(txtMsg, "The dragons are waiting.");
  Util::SetText(txtContinue, fault ? "Next level" : "Continue");
  if (btnRestart) btnRestart->gameObject()->SetActive(!fault);
  if (btnSettings) btnSettings->gameObject()->SetActive(!fault);
}

void PauseWindow::OnPreClose() {
  BaseWindow::OnPreClose();
  // The next opening is a plain pause unless ShowLevelFault says otherwise. OnBtnContinueClick has
  // copied what it needs into nextLevel_ by then.
  faultLevel = -1;
}

void PauseWindow::OnClose() {
  BaseWindow::OnClose();
  // Negative after a plain pause, a restart or the way home, so those closings ask for no level
  // here.
  if (nextLevel_ < 0) return;
  LevelMgr& mgr = LevelMgr::Instance();
  if (mgr.levelInfo) mgr.levelInfo->SetCurLevel(nextLevel_);
  // Cleared before the message goes out, so that a notice brought up by building that level starts
  // with nothing pending. After a fault on index 4, index 5 has been made current by this point.
  nextLevel_ = -1;
  Send::SendMsg(SendType::NextLevel, MsgArgs::Of(false));
}

void PauseWindow::InitMsg() {
  CtrlFinder::OnClick(btnContinue, [this] { OnBtnContinueClick(); });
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

void PauseWindow::OnBtnContinueClick() {
  // The next level is built once the notice has gone: it may be damaged too and bring the
  // notice back.
  if (faultLevel >= 0) nextLevel_ = faultLevel + 1;
  CloseWindow();
}

// Asks for the level before closing and leaves the current level as it is, so the same one is
// built again. nextLevel_ stays -1, which keeps OnClose from sending a second request.
void PauseWindow::OnBtnRestartClick() {
  Send::SendMsg(SendType::NextLevel, MsgArgs::Of(false));
  CloseWindow();
}

void PauseWindow::OnSettingsChange(const MsgArgs&) { soundSwitches.Refresh(); }

void PauseWindow::OnBtnHomeClick() { ScreenChange::To(transform(), GameState::Main, &inChangeWindow); }
