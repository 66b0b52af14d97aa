// Small helpers shared across the game.
#pragma once

#include <functional>

class ToolMgr {
 public:
  // Calls `callBack` after `delayTime` seconds of game time, or on the next frame when the
  // delay is exactly 0. A null callback does nothing when the time comes.
  static void DelayCallBack(std::function<void()> callBack, float delayTime);
};
