// The loading screen: the game's name over a background, shown while the game starts up and
// closed by the state switch that ends start-up.
#pragma once

#include "framework/window/BaseWindowWrapper.h"

class LoadingWindow : public BaseWindowWrapper<LoadingWindow> {
  DG_COMPONENT(LoadingWindow)
 public:
  static constexpr const char* kTitle = "Dragonguard";

  void InitCtrl() override;
};
