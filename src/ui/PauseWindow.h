// Pause over a battle: the dragons stand still; continue, restart the level or go home.
#pragma once

#include "framework/bus/MsgArgs.h"
#include "framework/sound/SoundSwitchesView.h"
#include "framework/window/BaseWindowWrapper.h"

namespace dg {
class Button;
}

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
  SoundSwitchesView soundSwitches;     // "Root/bg/sound": music, sound, volume
  dg::Button* btnSettings = nullptr;  // "Root/bg/btn_settings": opens the settings window
  bool inChangeWindow = false;        // the way home is under way

  void InitCtrl() override;
  void OnPreOpen() override;
  void OnClose() override;
  void InitMsg() override;
  void ClearMsg() override;

  void OnBtnRestartClick();
  void OnBtnHomeClick();
  void OnSettingsChange(const MsgArgs& objs);
};
