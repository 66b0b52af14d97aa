// Opens one screen shortly after start-up, for looking at it (`dragonguard --show NAME[:ARG]`):
// MainWindow, BattleWindow[:warning|blocked|pressed|aim|win|revive],
// GameOverWindow:win|lose|lose-again|declined|guide, ADRewardsWindow:chest|chest-open|<prop number>,
// SignWindow[:claim], PauseWindow, CollectWindow[:end], or any other window by name.
#pragma once

#include <functional>
#include <string>

#include "engine/scene/Component.h"

class ScreenPreview : public dg::Component {
  DG_COMPONENT(ScreenPreview)
 public:
  std::string what;

  // Opens the screen now; false (logged) for an argument the screen does not know. `then` gets
  // what to do once the screen has opened (a tap a player would make), if anything.
  static bool Show(const std::string& what, std::function<void()>* then = nullptr);

 protected:
  void Update() override;

 private:
  int waitFrames_ = 2;  // start-up opens its own screen first
  std::function<void()> then_;
  int thenFrames_ = 30;  // the opening animations have played
};
