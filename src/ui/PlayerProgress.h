// The player's progress record as the screens read it: a screen opened before the level
// manager has started (a bare state switch) reads level 0 and empty prop counts.
#pragma once

#include "progression/level/LevelMgr.h"

namespace PlayerProgress {

inline LevelInfo* Info() { return LevelMgr::Instance().levelInfo.get(); }
inline int CurLevel() {
  LevelInfo* info = Info();
  return info ? info->CurLevel() : 0;
}
inline int PropCount(PropType type) {
  LevelInfo* info = Info();
  return info ? info->GetPropUseCount(type) : 0;
}

}  // namespace PlayerProgress
