// Pause over a battle: the dragons stand still; continue, restart the level or go home. The same
// window tells of a level whose files are damaged, with the way on to the next level or home.
#pragma once

#include "framework/bus/MsgArgs.h"
#include "framework/sound/SoundSwitchesView.h"
#include "framework/window/BaseWindowWrapper.h"

namespace dg {
class Button;
class Text;
}  // namespace dg

class PauseWindow : public BaseWindowWrapper<PauseWindow> {
  DG_COMPONENT(PauseWindow)
 public:
  PauseWindow() = default;
  PauseWindow(const PauseWindow& o) : BaseWindowWrapper<PauseWindow>(o) {}

  // Saved setting: losing the window's focus during a battle opens the pause (on by default).
  static constexpr const char* PAUSE_ON_FOCUS_LOSS_KEY = "PauseOnFocusLoss";
  static bool PauseOnFocusLoss();
  static void SetPauseOnFocusLoss(bool on);

  dg::Button* btnRestart = nullptr;   // "Root/bg/btn_restart"
  dg::Button* btnHome = nullptr;      // "Root/bg/btn_home"
  dg::Button* btnContinue = nullptr;  // "Root/bg/btn_continue"
  SoundSwitchesView soundSwitches;    // "Root/bg/sound": music, sound, volume
  dg::Text* txtTitle = nullptr;       // "Root/bg/title/Text"
  dg::Text* txtMsg = nullptr;         // "Root/bg/msg"
  dg::Text* txtContinue = nullptr;    // "Root/bg/btn_continue/txt"
  dg::Button* btnSettings = nullptr;  // "Root/bg/btn_settings": opens the settings window
  bool inChangeWindow = false;        // the way home is under way
  // The level that cannot be played while the window tells of it; -1 while it is a pause.
  int faultLevel = -1;

  // Opens the window to tell that level index `level` cannot be played; Continue goes on to
  // the next level.
  static void ShowLevelFault(int level);

  void InitCtrl() override;
  void OnPreOpen() override;
  void OnPreClose() override;
  void OnClose() override;
  void InitMsg() override;
  void ClearMsg() override;

  void OnBtnContinueClick();
  void OnBtnRestartClick();
  void OnBtnHomeClick();
  void OnSettingsChange(const MsgArgs& objs);

 private:
  int nextLevel_ = -1;  // built once the notice has closed
};
