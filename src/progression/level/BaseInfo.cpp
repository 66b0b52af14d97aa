// The persisted level index.
#include "progression/level/BaseInfo.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "framework/persistence/LocalSave.h"

// Holds the level index in memory and mirrors it in the store under CUR_LEVEL_KEY, which must be
// set before either method runs.
void BaseInfo::Init(int defaultLv) {
  const int stored = LocalSave::GetInt(CUR_LEVEL_KEY, defaultLv);
  m_curLevel = std::clamp(stored, 0, kMaxLevel);
  if (m_curLevel != stored)
    dg::Log::Error("Stored level index " + std::to_string(stored) + " under \"" + CUR_LEVEL_KEY + "\" is outside 0.." +
                   std::to_string(kMaxLevel) + "; index " + std::to_string(m_curLevel) + " is played");
}

void BaseInfo::SetCurLevel(int value) {
  // Clamping first keeps memory and store equal: 100000 becomes 99999 in both.
  m_curLevel = std::clamp(value, 0, kMaxLevel);
  LocalSave::SetInt(CUR_LEVEL_KEY, m_curLevel);
}
