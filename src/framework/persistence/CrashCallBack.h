// Flushes the store when the game is told it is going down. There is no native crash
// catcher on the desktop: the runner turns SIGINT, SIGTERM and SIGHUP into a stop at the end
// of the frame followed by the quit flush, and the store is also written at the end of every
// frame that changed it. These callbacks remain for a platform layer that reports crashes.
#pragma once

#include "engine/scene/Component.h"

class CrashCallBack : public dg::Component {
  DG_COMPONENT(CrashCallBack)
 public:
  // Called once the crash catcher is ready.
  void CarshInitCallBack();
  // Called when a crash is reported; both flush the store.
  void CarshCallBack();
  void CarshHandle();

 protected:
  void Awake() override;
};
