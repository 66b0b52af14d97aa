// The start-up component: logs the version, sets up the process, initialises the managers in
// their fixed order, and drives the per-frame work of the day clock and the battle.
#pragma once

#include <functional>
#include <string>

#include "framework/core/SingletonMonoBehavior.h"

class Launch : public SingletonMonoBehavior<Launch> {
  DG_COMPONENT(Launch)
 public:
  static constexpr const char* kAppName = "VaVavazEvav";
  // A window opened at the end of start-up (the command line's --open): a window's class
  // name, or "Advertisement" for a rewarded advertisement. Empty: none.
  static inline std::string openOnStart;

  void InitClient();
  void InitLogic();

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnApplicationQuit() override;
  void OnApplicationFocus(bool focus) override;
};
