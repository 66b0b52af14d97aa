// Opens one screen shortly after start-up, for looking at it (`dragonguard --show NAME[:ARG]`):
// MainWindow, BattleWindow[:warning], GameOverWindow:win|lose|lose-again|declined, ADRewardsWindow:chest|<prop number>,
// PauseWindow, or any other window by name.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class ScreenPreview : public dg::Component {
  DG_COMPONENT(ScreenPreview)
 public:
  std::string what;

  // Opens the screen now; false (logged) for an argument the screen does not know.
  static bool Show(const std::string& what);

 protected:
  void Update() override;

 private:
  int waitFrames_ = 2;  // start-up opens its own screen first
};
